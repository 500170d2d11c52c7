/*
 * Tests the political, improvements, units and map tabs of the gameplay screen, each built over
 * the shared TabsTest state and read back through named child controls found with Find. A test
 * builds a tab, sometimes gives it extra data such as improvement pictures, opponent names or
 * marker positions, and checks texts, colours, Tag properties, geometry and visibility. Most tests
 * then change the state and call Refresh, or click a control, to check the redraw. The map tab
 * also takes the GameWide record and a FakePlatform, whose recorded messages and opened links show
 * what a click asked for. Shot can save each tab as a PNG for a person to look at.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "play/gameplay_window_improvements.h"
#include "play/gameplay_window_map.h"
#include "play/gameplay_window_political.h"
#include "play/gameplay_window_units.h"
#include "play/improvement_tables.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/name_tips.h"
#include "support/temp_folder.h"
#include "ui/cut_names.h"
#include "ui/twips.h"

namespace velmora {
namespace {

using testing::FakePlatform;
using testing::Find;

// Saves a picture of a tab when VELMORA_SCREENSHOTS names a folder, to look at by eye.
void Shot(QWidget& tab, const char* name) {
  // An unset variable gives null and nothing is written, so ordinary runs leave no files behind.
  const char* folder = std::getenv("VELMORA_SCREENSHOTS");
  if (folder == nullptr) return;
  // The picture is written to folder/name.png; the result of save is not checked, so a picture
  // that cannot be written never fails the test.
  tab.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// A game as the start leaves it: a player in Asia (Islamic), two opponents.
class TabsTest : public ::testing::Test {
 protected:
  // Each value here is one that a test reads back: system 3 is the one shown as "Republic
  // (current)", three ceasefire turns show as "3 turns remaining", and improvement slot 9 holds
  // religion 1, shown as "Islamic Blessing".
  TabsTest() {
    state.PlayerRealmlingName = "Valdoria";
    state.PlayerWebsite = "https://example.org/valdoria";
    state.PoliticalSystem = 3;
    state.CeasefireTurns = 3;
    state.GameMap = kAsia;
    state.ImprovementAt(7) = RegionImprovement1(3);
    state.ImprovementAt(8) = RegionImprovement2(3);
    state.ImprovementAt(9) = ReligionImprovement(1);
    // Five identical units give the count label "You have 5 units and/or squads" and five rows in
    // the units list.
    for (int i = 0; i < 5; ++i) state.Units.push_back({"Military Squad", "Waiting", "Valdoria"});
    // The player's scoreboard row supplies the player name "Ann" and the "-" shown for esteem when
    // the player's own marker is clicked.
    state.Scoreboard.push_back({"Valdoria", "Ann", "270", "-", "Playing"});
    // Each marker's first field is shown back as its Tag, so markers 106, 120 and 150 carry "0",
    // "2" and "1". The second field is the id used in the control name Country_img(id).
    state.Markers.push_back({0, 106, -1, "", 0, 0});
    state.Markers.push_back({2, 120, -1, "", 0, 0});
    state.Markers.push_back({1, 150, -1, "", 0, 0});  // Europe: not on the Asia map
    // A marker tied to the Asia map with a picture file is drawn as CustomAsiaCountry_img and
    // never on the world map. Its last two numbers place it at pixel (100, 200), which is 1500 and
    // 3000 divided by 15.
    state.Markers.push_back({3, 200, kAsia, "/nowhere/Zed_transparent.gif", 1500, 3000});
    state.PlayerPoints = 270;
    game.PlayerInfo.Region = "Asia";
    game.PlayerInfo.TradeBloc = "Arab League";
    // This entry is opened by a click on the marker whose first field is 2. Its "None" website
    // makes a name click show a message instead of opening a link.
    IA_Player& second = game.IA[2];
    second.RealmlingName = "Norland";
    second.PlayerName = "Bob";
    second.Region = "Asia";
    second.Points = 300;
    second.Esteem = 80;
    second.Alliance = "Allied";
    second.Trading = 0;
    second.TradeBloc = "None";
    second.Website = "None";
    second.ImportAmount = 69;
    second.ImportResource = kFood;
    second.ExportAmount = 240;
    second.ExportResource = kMaterials;
    // The first pair is used on the regional map through Px, and the second pair on the world map:
    // 6000 and 1800 divided by 15 give the world place (400, 120) for marker 106.
    positions.Set(106, {3750, 2640, 6000, 1800});
    positions.Set(120, {4500, 1500, 6600, 1500});
    positions.Set(150, {2000, 1000, 4200, 1200});
  }
  GameplayState state;
  GameWide game;
  FakePlatform platform;
  MarkerPositions positions;
};

TEST_F(TabsTest, PoliticalTabMarksTheCurrentSystem) {
  PoliticalTab tab(state);
  EXPECT_EQ(tab.size(), QSize(600, 440));
  Shot(tab, "political");
  for (int i = 0; i < 6; ++i) {
    auto* button = Find<QPushButton>(tab, QStringLiteral("Impose_btn(%1)").arg(i));
    auto* name = Find<QLabel>(tab, QStringLiteral("Label19(%1)").arg(i));
    auto* frame = Find<QFrame>(tab, QStringLiteral("Shape2(%1)").arg(i));
    const bool current = i == 3;
    EXPECT_EQ(button->text(), "Impose");
    EXPECT_EQ(button->isEnabled(), !current) << i;
    EXPECT_EQ(button->property("Tag").toString(), current ? "1" : "0");
    EXPECT_EQ(frame->lineWidth(), current ? 3 : 1);
    EXPECT_EQ(name->palette().color(QPalette::Window),
              current ? QColor(255, 255, 0) : QColor(255, 255, 192));
  }
  // The shown text gets " (current)" appended, while the Tag keeps the bare system name.
  EXPECT_EQ(Find<QLabel>(tab, "Label19(3)")->text(), "Republic (current)");
  EXPECT_EQ(Find<QLabel>(tab, "Label19(3)")->property("Tag").toString(), "Republic");
  EXPECT_EQ(Find<QLabel>(tab, "Label19(0)")->text(), "Dictatorship");
  // The cost and value boxes are checked against fixed numbers; the state holds none of them.
  EXPECT_EQ(Find<QLineEdit>(tab, "Political6_Cost1")->text(), "150");
  EXPECT_EQ(Find<QLineEdit>(tab, "Political6_Cost2")->text(), "20");
  EXPECT_EQ(Find<QLineEdit>(tab, "Political1_Value2")->text(), "-5");
  EXPECT_EQ(Find<QLineEdit>(tab, "Political4_Value4")->text(), "100");

  // Another system made current moves the marks at the next redraw.
  state.PoliticalSystem = 0;
  // Refresh moves every mark at once: the label suffix, the button state and, by the loop's rule,
  // the frame and colour.
  tab.Refresh();
  EXPECT_EQ(Find<QLabel>(tab, "Label19(3)")->text(), "Republic");
  EXPECT_TRUE(Find<QPushButton>(tab, "Impose_btn(3)")->isEnabled());
  EXPECT_EQ(Find<QLabel>(tab, "Label19(0)")->text(), "Dictatorship (current)");
  EXPECT_FALSE(Find<QPushButton>(tab, "Impose_btn(0)")->isEnabled());
}

// Refresh changes button states only when the current system has changed. A button disabled from
// outside keeps its state through a redraw where nothing moved.
TEST_F(TabsTest, PoliticalRefreshLeavesTheButtonsAloneWhileNothingChanged) {
  PoliticalTab tab(state);
  // The availability rule may have disabled a button: an idle redraw must not undo it.
  tab.ImposeButton(5)->setEnabled(false);
  tab.Refresh();
  EXPECT_FALSE(tab.ImposeButton(5)->isEnabled());
}

TEST_F(TabsTest, ImprovementsTabShowsAmountsColoursAndCodes) {
  ImprovementsTab tab(state);
  // The numbers are handed on to the tab as given; the test only checks that a picture is in place
  // afterwards.
  tab.SetImprovementPictures({4, 10, 2});
  EXPECT_EQ(tab.size(), QSize(600, 440));
  Shot(tab, "improvements");
  struct Box {
    const char* name;
    const char* text;
    int resource;
  };
  // Each box names its control, the text it should show and the resource it belongs to. That
  // resource picks the expected background from colours and the Tag, which is "0" followed by the
  // resource number.
  const Box boxes[] = {
      {"Value1_1_txt", "150", kMoney},      {"Value2_1_txt", "200", kFood},
      {"Benefit_1_txt", "10", kHappiness},  {"Value1_3_txt", "250", kMoney},
      {"Value2_3_txt", "30", kTechnology},  {"Benefit_3_txt", "35", kPopulation},
      {"Value1_6_txt", "55", kMaterials},   {"Benefit_6_txt", "200", kMoney},
      {"Value1_7_txt", "40", kCulture},     {"Value2_7_txt", "30", kMaterials},
      {"Benefit_7_txt", "350", kMoney},     {"Value1_8_txt", "300", kFood},
      {"Benefit_8_txt", "50", kPopulation}, {"Value1_9_txt", "40", kCulture},
      {"Value2_9_txt", "250", kFood},       {"Benefit_9_txt", "150", kMoney},
  };
  // The colours are indexed by resource number, so this array must keep one entry per resource, in
  // resource order.
  const QColor colours[] = {{224, 224, 224}, {224, 224, 224}, {224, 224, 224}, {224, 224, 224},
                            {255, 128, 0},   {255, 224, 192}, {192, 255, 255}, {255, 192, 192},
                            {255, 192, 255}, {255, 255, 192}};
  for (const Box& box : boxes) {
    auto* shown = Find<QLineEdit>(tab, box.name);
    EXPECT_EQ(shown->text(), box.text) << box.name;
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_EQ(shown->alignment(), Qt::AlignCenter);
    EXPECT_EQ(shown->palette().color(QPalette::Base), colours[box.resource]) << box.name;
    EXPECT_EQ(shown->property("Tag").toString(), QStringLiteral("0%1").arg(box.resource));
  }
  // Card 6 has no second cost, so its box must not exist at all; findChild is used because it
  // reports absence as nullptr.
  EXPECT_EQ(tab.findChild<QLineEdit*>("Value2_6_txt"), nullptr);
  EXPECT_EQ(Find<QLabel>(tab, "Label19(25)")->text(), "Oil Extractor");
  EXPECT_EQ(Find<QLabel>(tab, "Label19(8)")->text(), "Overcrowding");
  EXPECT_EQ(Find<QLabel>(tab, "Label19(27)")->text(), "Islamic Blessing");
  EXPECT_EQ(Find<QLabel>(tab, "Label19(21)")->text(), "Holiday Party");
  EXPECT_EQ(Find<QLabel>(tab, "Label19(7)")->text(), "Coining Operation");
  // Buttons Develop1_btn to Develop9_btn all exist, read "Develop" and start enabled in this
  // state.
  for (int k = 1; k <= 9; ++k) {
    auto* develop = Find<QPushButton>(tab, QStringLiteral("Develop%1_btn").arg(k));
    EXPECT_EQ(develop->text(), "Develop");
    EXPECT_TRUE(develop->isEnabled());
  }
  // Missing pictures still leave a picture in place.
  EXPECT_FALSE(Find<QLabel>(tab, "Image12(4)")->pixmap().isNull());

  // A card redraws when its improvement changes.
  state.ImprovementAt(9) = ReligionImprovement(0);
  // Only slot 9 changed, and its card is redrawn with the other religion's name, cost and
  // resource.
  tab.Refresh();
  EXPECT_EQ(Find<QLabel>(tab, "Label19(27)")->text(), "Christian Faith");
  EXPECT_EQ(Find<QLineEdit>(tab, "Value2_9_txt")->text(), "200");
  // Tag "00" is "0" followed by resource 0; by the colours table, that resource's background is
  // (224, 224, 224).
  EXPECT_EQ(Find<QLineEdit>(tab, "Value2_9_txt")->property("Tag").toString(), "00");
  EXPECT_EQ(Find<QLineEdit>(tab, "Benefit_9_txt")->palette().color(QPalette::Base),
            QColor(255, 192, 192));
}

TEST_F(TabsTest, UnitsTabListsUnitsAndTheCeasefire) {
  UnitsTab tab(state);
  // The names fill the target combo box in the order given, so item 1 is "Zed".
  tab.SetOpponentRealmlings({"Norland", "Zed"});
  EXPECT_EQ(tab.size(), QSize(600, 440));
  Shot(tab, "units");
  auto* list = Find<QTreeWidget>(tab, "Units_lst");
  ASSERT_EQ(list->columnCount(), 3);
  EXPECT_EQ(list->headerItem()->text(0), "Unit or Group");
  EXPECT_EQ(list->headerItem()->text(1), "Status");
  EXPECT_EQ(list->headerItem()->text(2), "Location");
  ASSERT_EQ(list->topLevelItemCount(), 5);
  EXPECT_EQ(list->topLevelItem(4)->text(0), "Military Squad");
  EXPECT_EQ(list->topLevelItem(4)->text(1), "Waiting");
  EXPECT_EQ(list->topLevelItem(4)->text(2), "Valdoria");
  EXPECT_EQ(Find<QLabel>(tab, "Units_count_lbl")->text(), "You have 5 units and/or squads");
  // Box 0 shows the ceasefire as a sentence, and hidden box 1 holds the bare count.
  EXPECT_EQ(Find<QLineEdit>(tab, "Ceasefire_Turns_txt(0)")->text(), "3 turns remaining");
  EXPECT_EQ(Find<QLineEdit>(tab, "Ceasefire_Turns_txt(1)")->text(), "3");
  EXPECT_TRUE(Find<QLineEdit>(tab, "Ceasefire_Turns_txt(1)")->isHidden());
  // While the ceasefire lasts, the attack is labelled unavailable and its frame is red. When the
  // ceasefire reaches 0, the label turns to "Available attack" and the frame to green (0, 192, 0).
  EXPECT_EQ(Find<QLabel>(tab, "Label1(24)")->text(), "Unavailable attack");
  EXPECT_EQ(Find<QFrame>(tab, "Shape2(16)")->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));
  EXPECT_EQ(Find<QLabel>(tab, "Label23(2)")->text(), "Fortress");
  EXPECT_EQ(Find<QLineEdit>(tab, "Cost1_txt(3)")->text(), "110");
  EXPECT_EQ(Find<QLineEdit>(tab, "Cost2_txt(2)")->text(), "35");
  EXPECT_EQ(Find<QLabel>(tab, "Label25(7)")->text(), "Defense:4");
  EXPECT_EQ(Find<QPushButton>(tab, "Recruit_btn(1)")->text(), "Recruit");
  EXPECT_EQ(Find<QPushButton>(tab, "SendUnits_btn")->text(), "Send units");
  auto* targets = Find<QComboBox>(tab, "OperationRealmlings_cmb");
  ASSERT_EQ(targets->count(), 2);
  EXPECT_EQ(targets->itemText(1), "Zed");
  // The left column holds the squads, the right the fortress and the aircraft.
  EXPECT_LT(Find<QWidget>(tab, "UnitCard(0)")->y(), Find<QWidget>(tab, "UnitCard(1)")->y());
  EXPECT_LT(Find<QWidget>(tab, "UnitCard(1)")->x(), Find<QWidget>(tab, "UnitCard(2)")->x());

  // A recruit and the end of the ceasefire show at the next redraw.
  state.Units.push_back({"War Aircraft", "Waiting", "Valdoria"});
  state.CeasefireTurns = 0;
  // One Refresh rebuilds the list from state.Units, appending the new unit as row 5, and
  // recomputes the count and ceasefire controls.
  tab.Refresh();
  ASSERT_EQ(list->topLevelItemCount(), 6);
  EXPECT_EQ(list->topLevelItem(5)->text(0), "War Aircraft");
  EXPECT_EQ(Find<QLabel>(tab, "Units_count_lbl")->text(), "You have 6 units and/or squads");
  EXPECT_EQ(Find<QLineEdit>(tab, "Ceasefire_Turns_txt(0)")->text(), "0 turns remaining");
  EXPECT_EQ(Find<QLabel>(tab, "Label1(24)")->text(), "Available attack");
  EXPECT_EQ(Find<QFrame>(tab, "Shape2(16)")->palette().color(QPalette::WindowText),
            QColor(0, 192, 0));
}

// A realmling name too long for the units list's column or the target box ends in "…" and gives
// the whole name, as typed, as its tooltip.
TEST_F(TabsTest, UnitsTabCutsLongNamesWithATip) {
  // The name holds markup and an ampersand, so the tips must keep them as typed rather than render
  // them; ReadAsTyped turns the tip back into plain text for the comparison.
  const QString name = "Principality of <b>Sealand</b> & the Outer Islands of Nowhere";
  state.PlayerRealmlingName = name.toStdString();
  state.Units = {{"Military Squad", "Waiting", name.toStdString()}};
  UnitsTab tab(state);
  tab.SetOpponentRealmlings({name.toStdString()});
  // Eliding depends on the real column and box widths, so the window is shown and exposed before
  // anything is measured.
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  auto* list = Find<QTreeWidget>(tab, "Units_lst");
  // Column 2 is Location, which holds the player's long realmling name for the only unit.
  const QModelIndex where = list->model()->index(0, 2);
  ASSERT_TRUE(testing::CutByQt(list, where));
  EXPECT_EQ(testing::ReadAsTyped(testing::CellTip(list, where)), name);
  EXPECT_EQ(testing::CellTip(list, list->model()->index(0, 1)), "");  // "Waiting" fits
  // qobject_cast gives null if the box is a plain QComboBox, which the assert turns into a clear
  // failure before any NameComboBox call.
  auto* targets = qobject_cast<NameComboBox*>(Find<QComboBox>(tab, "OperationRealmlings_cmb"));
  ASSERT_NE(targets, nullptr);
  targets->setCurrentIndex(0);
  // 0x2026 is the horizontal ellipsis character "…".
  EXPECT_TRUE(targets->ShownText().endsWith(QChar(0x2026)));
  EXPECT_EQ(testing::ReadAsTyped(testing::TipAt(targets, targets->rect().center())), name);
}

TEST_F(TabsTest, MapTabShowsTheMapAndItsMarkers) {
  MapTab tab(state, game, platform);
  tab.SetMarkerPositions(positions);
  EXPECT_EQ(tab.size(), QSize(600, 440));
  // Only the chosen map's picture is shown. Of the two info frames, frame 1 shows while no marker
  // is picked and frame 0 holds the realmling panel.
  EXPECT_FALSE(Find<QWidget>(tab, "Region_pic(3)")->isHidden());
  EXPECT_TRUE(Find<QWidget>(tab, "Region_pic(4)")->isHidden());
  EXPECT_EQ(Find<QLabel>(tab, "Label1(22)")->text(), "Map of Asia");
  EXPECT_FALSE(Find<QWidget>(tab, "Realmling_Info_frm(1)")->isHidden());
  EXPECT_TRUE(Find<QWidget>(tab, "Realmling_Info_frm(0)")->isHidden());

  auto* player = Find<QLabel>(tab, "Country_img(106)");
  // Markers are square 33-pixel labels placed at the first position pair converted by Px.
  EXPECT_EQ(player->geometry(), QRect(Px(3750), Px(2640), 33, 33));
  EXPECT_EQ(player->property("Tag").toString(), "0");
  EXPECT_FALSE(player->isHidden());
  // The Tag carries the marker's first field, here 2, which the click test uses to find the
  // opponent.
  EXPECT_EQ(Find<QLabel>(tab, "Country_img(120)")->property("Tag").toString(), "2");
  EXPECT_EQ(tab.findChild<QLabel*>("Country_img(150)"), nullptr);  // a Europe realmling
  auto* file = Find<QLabel>(tab, "CustomAsiaCountry_img(3)");
  // The file marker's own numbers, 1500 and 3000, divided by 15, give (100, 200), with no entry in
  // positions.
  EXPECT_EQ(file->geometry(), QRect(100, 200, 33, 33));
  EXPECT_EQ(file->property("Tag").toString(), "3");
  EXPECT_FALSE(file->pixmap().isNull());  // its picture is missing: a stand-in
  Shot(tab, "map_asia");
}

TEST_F(TabsTest, MapTabOnTheWorldShowsBuiltInsAtTheirWorldPlace) {
  // On the world map the built-in markers take the second position pair, and marker 150 appears
  // too, unlike on Asia.
  state.GameMap = kWorld;
  MapTab tab(state, game, platform);
  tab.SetMarkerPositions(positions);
  EXPECT_EQ(Find<QLabel>(tab, "Label1(22)")->text(), "Map of World");
  // 6000 / 15 = 400 and 1800 / 15 = 120 place marker 106; for marker 150, 4200 / 15 = 280 and 1200
  // / 15 = 80.
  EXPECT_EQ(Find<QLabel>(tab, "Country_img(106)")->geometry(), QRect(400, 120, 33, 33));
  EXPECT_EQ(Find<QLabel>(tab, "Country_img(150)")->geometry(), QRect(280, 80, 33, 33));
  EXPECT_EQ(Find<QLabel>(tab, "Country_img(150)")->property("Tag").toString(), "1");
  EXPECT_EQ(tab.findChild<QLabel*>("CustomAsiaCountry_img(3)"), nullptr);
  Shot(tab, "map_world");
}

TEST_F(TabsTest, MarkerClickOpensThePanelAndAMapClickClearsIt) {
  MapTab tab(state, game, platform);
  tab.SetMarkerPositions(positions);
  // Marker 120 carries Tag 2, so the panel is filled from game.IA[2].
  QTest::mouseClick(Find<QLabel>(tab, "Country_img(120)"), Qt::LeftButton);
  EXPECT_FALSE(Find<QWidget>(tab, "Realmling_Info_frm(0)")->isHidden());
  EXPECT_TRUE(Find<QWidget>(tab, "Realmling_Info_frm(1)")->isHidden());
  auto* name = Find<QLabel>(tab, "IA_RealmlingName_lbl");
  EXPECT_EQ(name->text(), "Norland");
  EXPECT_TRUE(name->font().underline());
  EXPECT_EQ(name->toolTip(), "Click to open realmling's Facebook page");
  // The name label's Tag keeps the website; a name click later reads it to choose between a
  // message and a link.
  EXPECT_EQ(name->property("Tag").toString(), "None");
  EXPECT_EQ(Find<QLineEdit>(tab, "IA_PlayerName_txt")->text(), "Bob");
  EXPECT_EQ(Find<QLabel>(tab, "IA_Region_lbl")->text(), "Asia");
  EXPECT_EQ(Find<QLineEdit>(tab, "IA_Points_txt")->text(), "300");
  EXPECT_EQ(Find<QLineEdit>(tab, "IA_Esteem_txt")->text(), "80");
  EXPECT_TRUE(Find<QLabel>(tab, "Image7(42)")->property("Yes").toBool());
  EXPECT_FALSE(Find<QLabel>(tab, "Image7(43)")->property("Yes").toBool());
  EXPECT_EQ(Find<QLabel>(tab, "TradeBloc_lbl")->text(), "None");
  EXPECT_EQ(Find<QLineEdit>(tab, "Commerce_txt(0)")->text(), "69");
  EXPECT_EQ(Find<QLineEdit>(tab, "Commerce_txt(1)")->text(), "240");
  EXPECT_EQ(Find<QLabel>(tab, "Label36(0)")->text(), "Allied");
  EXPECT_EQ(Find<QLabel>(tab, "Label1(26)")->text(), "Exports");
  EXPECT_FALSE(Find<QLabel>(tab, "IA_img")->pixmap().isNull());
  Shot(tab, "map_panel");

  // The name of a realmling with no page answers with the message.
  QTest::mouseClick(name, Qt::LeftButton);
  // Because the website is "None", the click produces exactly one message box and no opened link.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "This realmling has no official Facebook page.");
  EXPECT_EQ(platform.messages[0].title, "Norland Facebook page");
  EXPECT_TRUE(platform.openedLinks.empty());

  // The player's own marker: dashes, and the page opens.
  QTest::mouseClick(Find<QLabel>(tab, "Country_img(106)"), Qt::LeftButton);
  EXPECT_EQ(name->text(), "Valdoria");
  EXPECT_EQ(Find<QLineEdit>(tab, "IA_PlayerName_txt")->text(), "Ann");
  EXPECT_EQ(Find<QLineEdit>(tab, "IA_Esteem_txt")->text(), "-");
  EXPECT_EQ(Find<QLineEdit>(tab, "Commerce_txt(0)")->text(), "-");
  EXPECT_EQ(Find<QLabel>(tab, "TradeBloc_lbl")->text(), "Arab League");
  EXPECT_FALSE(Find<QLabel>(tab, "Image7(42)")->property("Yes").toBool());
  QTest::mouseClick(name, Qt::LeftButton);
  EXPECT_EQ(platform.openedLinks, std::vector<std::string>{"https://example.org/valdoria"});

  // A click on the map hides and clears the panel.
  QTest::mouseClick(Find<QLabel>(tab, "Map_img(3)"), Qt::LeftButton, {}, QPoint(500, 400));
  EXPECT_TRUE(Find<QWidget>(tab, "Realmling_Info_frm(0)")->isHidden());
  EXPECT_FALSE(Find<QWidget>(tab, "Realmling_Info_frm(1)")->isHidden());
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(Find<QLineEdit>(tab, "IA_Points_txt")->text(), "");
  EXPECT_TRUE(Find<QLabel>(tab, "IA_img")->pixmap().isNull());
  // The trade bloc label is the one field the map click leaves as it was.
  EXPECT_EQ(Find<QLabel>(tab, "TradeBloc_lbl")->text(), "Arab League");
}

// The click handler redraws the markers and so replaces the very label that was clicked. Old
// labels must be deleted later rather than during their own click.
TEST_F(TabsTest, AMarkerClickAfterTheMarkersChangedRedrawsThemSafely) {
  MapTab tab(state, game, platform);
  tab.SetMarkerPositions(positions);
  // The markers changed since the last redraw: the click redraws them from inside itself.
  state.Markers[1].Owner = 4;
  QTest::mouseClick(Find<QLabel>(tab, "Country_img(120)"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>(tab, "IA_RealmlingName_lbl")->text(), "Norland");
  EXPECT_EQ(Find<QLabel>(tab, "Country_img(120)")->property("Tag").toString(), "4");
  // Pending deleteLater calls run here. Afterwards, only the redrawn label may still carry the
  // name Country_img(120).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(tab.findChildren<QLabel*>("Country_img(120)").size(), 1);
}

TEST_F(TabsTest, AFileMarkerShowsItsOwnPicture) {
  testing::TempFolder temp;
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 255));
  const std::string path = temp.File("Zed_transparent.gif");
  // A realmling file's picture is told by its content, whatever its name says.
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
  state.Markers[3].PicturePath = path;
  MapTab tab(state, game, platform);
  tab.SetMarkerPositions(positions);
  const QPixmap marker = Find<QLabel>(tab, "CustomAsiaCountry_img(3)")->pixmap();
  // deviceIndependentSize divides by the device pixel ratio, so the 33-pixel check also holds on
  // high-density screens.
  EXPECT_EQ(marker.deviceIndependentSize().toSize(), QSize(33, 33));
  const QImage shown = marker.toImage();
  // The centre pixel of the scaled marker keeps the picture's blue.
  EXPECT_EQ(shown.pixelColor(16, 16), QColor(0, 0, 255));
  // The panel shows the same picture.
  tab.ClickMarkerOf(state.Markers[3]);
  EXPECT_EQ(Find<QLabel>(tab, "IA_img")->pixmap().toImage().pixelColor(16, 16), QColor(0, 0, 255));
}

// A marker picture far larger than memory (a valid picture followed by 100 GB of nothing, as
// a sparse file costs no disk) is not read whole: the map shows the stand-in a missing picture
// gets, and the game goes on.
TEST_F(TabsTest, AMarkerPictureFarLargerThanMemoryShowsTheStandIn) {
  testing::TempFolder temp;
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 255));
  const std::string path = temp.File("Zed_transparent.gif");
  ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
  // 100 << 30 bytes is 100 GiB. The truncate call extends the file past its small valid BMP start.
  ASSERT_EQ(truncate(path.c_str(), off_t{100} << 30), 0);
  state.Markers[3].PicturePath = path;
  MapTab tab(state, game, platform);
  tab.SetMarkerPositions(positions);
  const QImage shown = Find<QLabel>(tab, "CustomAsiaCountry_img(3)")->pixmap().toImage();
  Shot(tab, "map_with_a_marker_far_larger_than_memory");
  state.Markers[3].PicturePath = temp.File("Missing_transparent.gif");
  MapTab missing(state, game, platform);
  missing.SetMarkerPositions(positions);
  // A second tab with a path to a file that does not exist gives the picture a missing file gets,
  // for comparison.
  const QImage standIn = Find<QLabel>(missing, "CustomAsiaCountry_img(3)")->pixmap().toImage();
  ASSERT_FALSE(standIn.isNull());
  // Equal images, and a centre that is not blue, show that the huge file was treated like a
  // missing one instead of being decoded.
  EXPECT_EQ(shown, standIn);
  EXPECT_NE(shown.pixelColor(16, 16), QColor(0, 0, 255));
}

TEST_F(TabsTest, MapTabWithoutAGameShowsNoMap) {
  // A default state has no map chosen and no markers.
  GameplayState fresh;
  MapTab tab(fresh, game, platform);
  // All seven map pictures, 0 to 6, stay hidden, and so does the empty-panel frame.
  for (int map = 0; map < 7; ++map) {
    EXPECT_TRUE(Find<QWidget>(tab, QStringLiteral("Region_pic(%1)").arg(map))->isHidden());
  }
  EXPECT_TRUE(Find<QWidget>(tab, "Realmling_Info_frm(1)")->isHidden());
  // The game start then picks a map and places the markers.
  fresh.GameMap = kOceania;
  fresh.Markers.push_back({0, 190, -1, "", 0, 0});
  // Refresh picks up both the map chosen after construction and the new marker; Oceania's picture
  // is Region_pic(5).
  tab.Refresh();
  EXPECT_FALSE(Find<QWidget>(tab, "Region_pic(5)")->isHidden());
  EXPECT_EQ(Find<QLabel>(tab, "Label1(22)")->text(), "Map of Oceania");
  EXPECT_EQ(Find<QLabel>(tab, "Country_img(190)")->property("Tag").toString(), "0");
}

}  // namespace
}  // namespace velmora
