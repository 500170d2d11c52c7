/*
 * Checks SetupWindow, the Qt window over a SelectrealmlingModel. It covers the twip positions of
 * the controls, what they show after Load, and how map, combo, mouse and key input reach the model
 * and show again. It also covers names too long for their place, which are cut with "…" and given
 * whole as a tooltip, how list icons are made and scaled, and how the Application makes a fresh
 * window each time. Open builds the window around a new model on the fixture's fake platform and
 * navigator. Tests that click or press keys call ShowWindow first, because hit positions depend on
 * the laid-out window.
 */
#include "setup/setup_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "app/application.h"
#include "support/find_control.h"
#include "support/name_tips.h"
#include "support/realmling_files.h"
#include "support/setup_parts.h"
#include "support/temp_folder.h"
#include "support/window_guards.h"
#include "ui/cut_names.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

class SetupWindowTest : public ::testing::Test, protected testing::SetupParts {
 protected:
  SetupWindow& Open() {
    // The unique_ptr hands ownership of a new model to the window, replacing any earlier window.
    // Tests reach the model again through window->Model().
    window = std::make_unique<SetupWindow>(
        std::make_unique<SelectrealmlingModel>(game, data, platform, navigator));
    return *window;
  }
  // Clicks need a window laid out on the screen.
  void ShowWindow() {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  template <typename T>
  T* Find(const char* name) {
    // Looks up a child control by its object name.
    return testing::Find<T>(*window, name);
  }
  QTreeView* Realmlings() { return Find<QTreeView>("Realmlings_lst"); }
  static QString Cell(QTreeView* list, int row, int column = 0) {
    // Column 0 holds the realmling name.
    return list->model()->index(row, column).data().toString();
  }
  // Saves what the window shows when VELMORA_SCREENSHOTS names a folder.
  void Shoot(const char* name) {
    QByteArray folder = qgetenv("VELMORA_SCREENSHOTS");
    // With the variable unset the method returns before showing the window, so plain test runs
    // never show it here.
    if (folder.isEmpty()) return;
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
  }

  std::unique_ptr<SetupWindow> window;
};

TEST_F(SetupWindowTest, ControlsStandWhereTheyBelong) {
  Open();
  EXPECT_EQ(window->windowTitle(), "Select game type");
  EXPECT_EQ(window->objectName(), "Selectrealmling");
  // Px turns the window's twip size of 10335 by 6495 into pixels.
  EXPECT_EQ(window->size(), QSize(Px(10335), Px(6495)));
  struct Placed {
    const char* name;
    int left, top, width, height;
  };
  // Left, top, width and height in twips, compared with TwipRect's conversion of the same four
  // numbers.
  const Placed placed[] = {
      {"GameType_tab", 240, 240, 3015, 375},      {"OpenPlay_frm", 240, 600, 3015, 5055},
      {"SaveProfile_btn", 120, 240, 975, 360},    {"Profiles_cmb", 1080, 240, 1815, 360},
      {"Label4(0)", 120, 720, 1335, 780},         {"Map_cmb", 1440, 720, 1455, 780},
      {"Difficulty_cmb", 1440, 1515, 1455, 360},  {"Victory_cmb", 1440, 1860, 1455, 360},
      {"Ceasefire_cmb", 1440, 2205, 1455, 360},   {"Realmling_txt", 1440, 2580, 1455, 360},
      {"Players_lst", 120, 3000, 2775, 1095},     {"Label4(7)", 120, 4200, 1335, 360},
      {"Label4(8)", 1560, 4200, 1335, 360},       {"IA_Realmling_cmb", 120, 4560, 1335, 360},
      {"IA_Relation_cmb", 1560, 4560, 1335, 360}, {"Realmlings_lst", 3480, 120, 6735, 5655},
      {"Shape1", 120, 120, 3255, 5655},           {"Back_btn", 120, 5880, 1695, 495},
      {"Label1", 6480, 5880, 1935, 495},          {"Start_btn", 8520, 5880, 1695, 495}};
  for (const Placed& p : placed) {
    QWidget* control = Find<QWidget>(p.name);
    if (control == nullptr) continue;
    EXPECT_EQ(control->geometry(), TwipRect(p.left, p.top, p.width, p.height)) << p.name;
  }
  EXPECT_EQ(Find<QPushButton>("SaveProfile_btn")->text(), "Create");
  EXPECT_EQ(Find<QPushButton>("Back_btn")->text(), "Back to menu");
  EXPECT_EQ(Find<QPushButton>("Start_btn")->text(), "Start!");
  EXPECT_EQ(Find<QLabel>("Label1")->text(), "Game loading may take several seconds.");
  EXPECT_EQ(Find<QLabel>("Label4(4)")->text(), "AIs difficulty:");
  EXPECT_EQ(Find<QTreeWidget>("Players_lst")->toolTip(), "Click to change IA properties");
  // A close request from the user is refused; the window is left through Back.
  EXPECT_TRUE(testing::RefusesUserClose(window.get()));
  Shoot("setup_world");
}

TEST_F(SetupWindowTest, ShowsTheDefaultsOfLoad) {
  Open();
  auto* tab = Find<QTabBar>("GameType_tab");
  // Tab index 2 is chosen but disabled, matching the model's game type after Load.
  EXPECT_EQ(tab->currentIndex(), 2);
  EXPECT_FALSE(tab->isEnabled());
  EXPECT_EQ(Find<QListWidget>("Map_cmb")->currentItem()->text(), "World");
  QTreeView* list = Realmlings();
  ASSERT_EQ(list->model()->rowCount(), 195);
  EXPECT_EQ(list->currentIndex().data().toString(), "Algeria");
  // Row 0 carries its realmling's icon as the decoration, and column 9 is hidden.
  EXPECT_FALSE(
      qvariant_cast<QPixmap>(list->model()->index(0, 0).data(Qt::DecorationRole)).isNull());
  EXPECT_TRUE(list->isColumnHidden(9));
  EXPECT_EQ(Find<QLineEdit>("Realmling_txt")->text(), "Algeria");
  EXPECT_EQ(Find<QComboBox>("Difficulty_cmb")->currentText(), "Medium");
  EXPECT_EQ(Find<QComboBox>("Victory_cmb")->currentText(), "Conquest");
  // Ceasefire index 3 is shown as "5 turns".
  EXPECT_EQ(Find<QComboBox>("Ceasefire_cmb")->currentText(), "5 turns");
  EXPECT_EQ(Find<QComboBox>("IA_Realmling_cmb")->currentText(), "Aleatory");
  EXPECT_EQ(Find<QComboBox>("IA_Relation_cmb")->currentText(), "Neutral");
  EXPECT_EQ(Find<QComboBox>("Profiles_cmb")->currentText(), "No selected profile");
  auto* players = Find<QTreeWidget>("Players_lst");
  ASSERT_EQ(players->topLevelItemCount(), 5);
  EXPECT_EQ(players->topLevelItem(4)->text(0), "IA 5");
  EXPECT_EQ(players->topLevelItem(4)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(players->topLevelItem(4)->text(3), "Neutral");
}

TEST_F(SetupWindowTest, MapListRefillsTheRealmlingsAndRows) {
  Open();
  // Row 4 of the map list is Europe here: 43 realmlings, 44 combo entries counting "Aleatory", and
  // seven rows named "AI k" with region Europe.
  Find<QListWidget>("Map_cmb")->setCurrentRow(4);
  EXPECT_EQ(Realmlings()->model()->rowCount(), 43);
  EXPECT_EQ(Find<QLineEdit>("Realmling_txt")->text(), "Albania");
  EXPECT_EQ(Find<QComboBox>("IA_Realmling_cmb")->count(), 44);
  auto* players = Find<QTreeWidget>("Players_lst");
  ASSERT_EQ(players->topLevelItemCount(), 7);
  EXPECT_EQ(players->topLevelItem(6)->text(0), "AI 7");
  EXPECT_EQ(players->topLevelItem(6)->text(2), "Europe");
  Shoot("setup_europe");
}

TEST_F(SetupWindowTest, ClickingARowAppliesTheCombosAndTickingDoesNot) {
  Open();
  ShowWindow();
  auto* combo = Find<QComboBox>("IA_Realmling_cmb");
  // setCurrentIndex does not emit activated, so the test emits it itself, as a user's choice
  // would.
  combo->setCurrentIndex(combo->findText("Japan"));
  emit combo->activated(combo->currentIndex());
  auto* relation = Find<QComboBox>("IA_Relation_cmb");
  relation->setCurrentIndex(2);
  emit relation->activated(2);
  auto* players = Find<QTreeWidget>("Players_lst");
  // Ticking a row by code sets the model's tick but copies no combo, so the realmling stays
  // "Aleatory".
  players->topLevelItem(1)->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(window->Model().opponents[1].ticked);
  EXPECT_EQ(window->Model().opponents[1].realmlingColumn, "Aleatory");
  // The window forgets the tick's own click once the events queued behind it have run.
  QCoreApplication::processEvents();

  QRect cell = players->visualItemRect(players->topLevelItem(2));
  // Clicks inside the realmling column of row 3, not on its check box. That copies Japan, its
  // region Asia, and Enemy onto the row.
  QPoint inRealmlingColumn(players->columnViewportPosition(1) + 10, cell.center().y());
  QTest::mouseClick(players->viewport(), Qt::LeftButton, {}, inRealmlingColumn);
  EXPECT_EQ(players->topLevelItem(2)->text(1), "Japan");
  EXPECT_EQ(players->topLevelItem(2)->text(2), "Asia");
  EXPECT_EQ(players->topLevelItem(2)->text(3), "Enemy");
  EXPECT_EQ(window->Model().opponents[2].relationChoice, 2);

  // A click on the check box ticks the row and copies nothing onto it.
  players->scrollToItem(players->topLevelItem(3));
  QRect row4 = players->visualItemRect(players->topLevelItem(3));
  // Asks the style where it draws the check box in row 4, so the click lands on the box and not on
  // the text.
  QStyleOptionViewItem option;
  option.initFrom(players);
  option.rect = row4;
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  QRect box =
      players->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, players);
  QTest::mouseClick(players->viewport(), Qt::LeftButton, {}, box.center());
  EXPECT_TRUE(window->Model().opponents[3].ticked);
  EXPECT_EQ(players->topLevelItem(3)->text(1), "Aleatory");
}

// Space (which still ticks the row) or Enter sets the current opponent row up with the two
// combos as a click on it does; the keys that move between rows change no row.
TEST_F(SetupWindowTest, SpaceOrEnterSetsAnOpponentRowUpAsAClickDoes) {
  Open();
  ShowWindow();
  auto* players = Find<QTreeWidget>("Players_lst");
  auto* realmling = Find<QComboBox>("IA_Realmling_cmb");
  auto* relation = Find<QComboBox>("IA_Relation_cmb");
  auto choose = [](QComboBox* combo, const QString& entry) {
    combo->setCurrentIndex(combo->findText(entry));
    emit combo->activated(combo->currentIndex());
  };
  // Each row as "realmling/relation", with "+" for a ticked one.
  auto rows = [&] {
    QStringList shown;
    for (int i = 0; i < players->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = players->topLevelItem(i);
      // Any non-zero check state counts as ticked and adds "+".
      shown << item->text(1) + "/" + item->text(3) + (item->checkState(0) ? "+" : "");
    }
    return shown.join(" | ").toStdString();
  };
  choose(realmling, "Japan");
  choose(relation, "Enemy");
  // The click sets up row 0 and makes it current, so the key steps below start from row 0.
  const QRect first = players->visualItemRect(players->topLevelItem(0));
  QTest::mouseClick(players->viewport(), Qt::LeftButton, {},
                    QPoint(players->columnViewportPosition(1) + 10, first.center().y()));
  ASSERT_EQ(rows(),
            "Japan/Enemy | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral | "
            "Aleatory/Neutral");

  struct Step {
    const char* realmling;  // the combos' entries chosen before the keys
    const char* relation;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    const char* rows;
  };
  // Each step chooses the combos, gives the list focus and presses keys. Down moves to row 2,
  // where Space ticks it and applies Ally. Two more Downs reach row 4, where Return applies
  // Japan/Enemy and keypad Enter then puts back Aleatory/Neutral. The keys that only move the
  // current row change none, and End then Return sets up the last row.
  const Step steps[] = {
      {"Japan",
       "Enemy",
       {{Qt::Key_Down, {}}},
       "Japan/Enemy | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral"},
      {"Aleatory",
       "Ally",
       {{Qt::Key_Space, {}}},
       "Japan/Enemy | Aleatory/Ally+ | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral"},
      {"Aleatory",
       "Ally",
       {{Qt::Key_Down, {}}, {Qt::Key_Down, {}}},
       "Japan/Enemy | Aleatory/Ally+ | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral"},
      {"Japan",
       "Enemy",
       {{Qt::Key_Return, {}}},
       "Japan/Enemy | Aleatory/Ally+ | Aleatory/Neutral | Japan/Enemy | Aleatory/Neutral"},
      {"Aleatory",
       "Neutral",
       {{Qt::Key_Enter, Qt::KeypadModifier}},
       "Japan/Enemy | Aleatory/Ally+ | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral"},
      {"Aleatory",
       "Ally",
       {{Qt::Key_Home, {}}, {Qt::Key_Up, {}}, {Qt::Key_Right, {}}, {Qt::Key_PageDown, {}}},
       "Japan/Enemy | Aleatory/Ally+ | Aleatory/Neutral | Aleatory/Neutral | Aleatory/Neutral"},
      {"Japan",
       "Enemy",
       {{Qt::Key_End, {}}, {Qt::Key_Return, {}}},
       "Japan/Enemy | Aleatory/Ally+ | Aleatory/Neutral | Aleatory/Neutral | Japan/Enemy"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.rows);
    choose(realmling, step.realmling);
    choose(relation, step.relation);
    players->setFocus();
    for (const auto& [key, modifiers] : step.keys) QTest::keyClick(players, key, modifiers);
    EXPECT_EQ(rows(), step.rows);
  }
  // The last row ends with Japan's combo index, relation 2 and Japan's region.
  EXPECT_EQ(window->Model().opponents[4].realmlingChoice, realmling->findText("Japan"));
  EXPECT_EQ(window->Model().opponents[4].relationChoice, 2);
  EXPECT_EQ(window->Model().opponents[4].regionColumn, "Asia");
  EXPECT_TRUE(window->Model().opponents[1].ticked);
}

TEST_F(SetupWindowTest, ClickingARealmlingNamesIt) {
  Open();
  ShowWindow();
  QTreeView* list = Realmlings();
  // x = 20 lies inside the name column. Row 3 is Botswana, whose list id is 4.
  QPoint inName(20, list->visualRect(list->model()->index(3, 0)).center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inName);
  EXPECT_EQ(Find<QLineEdit>("Realmling_txt")->text(), "Botswana");
  EXPECT_EQ(window->Model().SelectedRealmling()->Cell(kListId), "4");
}

// A chosen name is shown from its beginning; one too long for the box ends in "…" and gives
// the whole name as tooltip, while the box's text (what a copy takes) stays the whole name.
TEST_F(SetupWindowTest, TheRealmlingBoxShowsTheNamesBeginning) {
  Open();
  ShowWindow();
  QTreeView* list = Realmlings();
  auto* box = Find<QLineEdit>("Realmling_txt");
  for (const QString name :
       {"Antigua and Barbuda", "Algeria", "Saint Vincent and the Grenadines"}) {
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                       name, 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list->scrollTo(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      QPoint(20, list->visualRect(found.front()).center().y()));
    ASSERT_EQ(box->text(), name);
    // The cursor at 0 makes the box show the start of the name.
    EXPECT_EQ(box->cursorPosition(), 0) << name.toStdString();
    const QString shown = ShownName(box);
    // A name counts as fitting when its width is under the box width less 8 pixels. Otherwise the
    // shown text is a prefix plus "…", at least three characters of the name.
    const bool fits = box->fontMetrics().horizontalAdvance(name) < box->width() - 8;
    if (fits) {
      EXPECT_EQ(shown, name);
      EXPECT_EQ(NameTip(box), "");
    } else {
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
      EXPECT_GE(shown.size(), 4) << shown.toStdString();
      EXPECT_EQ(NameTip(box), name);
    }
  }
  EXPECT_TRUE(ShownName(box).startsWith("Saint"));  // too long at any size of type
  Shoot("setup_long_name");
}

// Moving the selection with the keys chooses the realmling as a click does; the list moved by
// code (the map filter) leaves the name to the code that moved it.
// Every name too long for its place ends in "…" and gives the whole name, as typed, as its
// tooltip: a realmling file's name in the list, in the opponent realmling combo and in an opponent
// row (above the list's own tooltip), and a profile's name in the profile combo.
TEST_F(SetupWindowTest, ANameCutShortGivesTheWholeNameAsItsTip) {
  // The name holds markup and an ampersand, so the tip must give it back as typed and not as
  // rendered text. ReadAsTyped reads the tip that way.
  const QString longName = "Principality of <b>Sealand</b> & the Outer Islands of Nowhere";
  auto keys = testing::RealmlingKeys(longName.toStdString());
  keys["Image_Transparent"] = "Sealand_transparent.gif";
  keys["Image_White"] = "Sealand_white.jpg";
  testing::WriteRealmlingFile(folder, "Sealand", keys);
  // The profile file name is given as UTF-8 bytes and contains an ampersand and a double dot.
  const QString profile = QString::fromUtf8("Pa\xC3\xADses Bajos & co..prfl");
  folder.Write("profiles/" + profile.toStdString(), "");
  Open();
  ShowWindow();

  QTreeView* list = Realmlings();
  const QModelIndex sealand =
      list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, longName).value(0);
  ASSERT_TRUE(sealand.isValid());
  list->scrollTo(sealand);
  // The view elides this cell and its tip is the whole name. Algeria fits, so it gets no tip.
  EXPECT_TRUE(testing::CutByQt(list, sealand));
  EXPECT_EQ(testing::ReadAsTyped(testing::CellTip(list, sealand)), longName);
  const QModelIndex algeria = list->model()->index(0, 0);
  list->scrollTo(algeria);
  EXPECT_FALSE(testing::CutByQt(list, algeria));
  EXPECT_EQ(testing::CellTip(list, algeria), "");

  auto* profiles = Find<QComboBox>("Profiles_cmb");
  ASSERT_EQ(profiles->itemText(1), profile);
  profiles->setCurrentIndex(1);
  emit profiles->activated(1);
  auto* realmlings = Find<QComboBox>("IA_Realmling_cmb");
  realmlings->setCurrentIndex(realmlings->findText(longName));
  emit realmlings->activated(realmlings->currentIndex());
  // Both combos are NameComboBox controls. Each shows a cut text ending in "…", keeps the whole
  // name as currentText, and gives that whole name as the tip at its centre.
  for (QComboBox* combo : {profiles, realmlings}) {
    auto* named = qobject_cast<NameComboBox*>(combo);
    ASSERT_NE(named, nullptr) << combo->objectName().toStdString();
    EXPECT_TRUE(named->ShownText().endsWith(QChar(0x2026))) << named->ShownText().toStdString();
    EXPECT_EQ(testing::ReadAsTyped(testing::TipAt(combo, combo->rect().center())),
              combo->currentText());
  }
  EXPECT_EQ(profiles->currentText(), profile);

  auto* players = Find<QTreeWidget>("Players_lst");
  // Clicking row 2's realmling cell copies the long name onto the row. Its tip is the name, then
  // the list's own tooltip on a new line.
  QTest::mouseClick(players->viewport(), Qt::LeftButton, {},
                    players->visualRect(players->model()->index(1, 1)).center());
  const QModelIndex chosen = players->model()->index(1, 1);
  ASSERT_EQ(chosen.data().toString(), longName);
  EXPECT_TRUE(testing::CutByQt(players, chosen));
  EXPECT_EQ(testing::ReadAsTyped(testing::CellTip(players, chosen)),
            longName + "\nClick to change IA properties");
  Shoot("setup_cut_names");
}

TEST_F(SetupWindowTest, KeysChooseTheRealmlingAsAClickDoes) {
  Open();
  ShowWindow();
  QTreeView* list = Realmlings();
  struct Move {
    Qt::Key key;
    int row;
  };
  // End reaches 194, the last of 195 rows. PageDown only needs to land past row 1, because a
  // page's length depends on the window's size.
  const Move moves[] = {{Qt::Key_Down, 1}, {Qt::Key_End, 194},     {Qt::Key_Up, 193},
                        {Qt::Key_Home, 0}, {Qt::Key_PageDown, -1}, {Qt::Key_PageUp, 0}};
  for (const Move& move : moves) {
    QTest::keyClick(list, move.key);
    const int row = list->currentIndex().row();
    if (move.row >= 0) {
      EXPECT_EQ(row, move.row) << move.key;
    } else {
      EXPECT_GT(row, 1) << move.key;  // a page further down
    }
    EXPECT_EQ(Find<QLineEdit>("Realmling_txt")->text(), Cell(list, row)) << move.key;
    EXPECT_EQ(window->Model().SelectedRealmling()->Name(), Cell(list, row).toStdString());
  }
  // Choosing a row through the model and refreshing moves the current row to 5, but the name box
  // keeps row 0's name.
  window->Model().SelectRealmlingRow(5);
  window->Refresh();
  EXPECT_EQ(list->currentIndex().row(), 5);
  EXPECT_EQ(Find<QLineEdit>("Realmling_txt")->text(), Cell(list, 0));
}

// Icons are made for the rows the player sees, once each, and not for the rows out of sight.
TEST_F(SetupWindowTest, IconsAreMadeForTheRowsInViewOnce) {
  Open();
  ShowWindow();
  QTreeView* list = Realmlings();
  // The rows in view are painted, and their icons made, once the window has been drawn.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->IconsMade() > 0; }));
  const int atTop = window->IconsMade();
  EXPECT_GT(atTop, 0);
  // Fewer than 40 icons are made at the top and fewer than 80 after scrolling to the end of 195
  // rows. Scrolling back makes none, because each icon is made once.
  EXPECT_LT(atTop, 40);
  list->scrollToBottom();
  list->viewport()->repaint();
  const int afterScroll = window->IconsMade();
  EXPECT_GT(afterScroll, atTop);
  EXPECT_LT(afterScroll, 80);
  list->scrollToTop();
  list->viewport()->repaint();
  EXPECT_EQ(window->IconsMade(), afterScroll);
}

// A list icon keeps its size in the window's units at any screen density, with as many pixels
// as the screen has.
TEST_F(SetupWindowTest, ListIconsAreSharpAtAnyPixelRatio) {
  // The file realmling gets id 196 after the 195 built-in ones, with a 168 by 42 bitmap as its
  // white picture.
  testing::WriteRealmlingFile(folder, "wide", testing::RealmlingKeys("Wideland", "Europe"));
  folder.Write("realmlings/Wideland_white.jpg", testing::TinyBmp(168, 42));
  Open();
  for (qreal ratio : {1.0, 1.5, 2.0}) {
    for (int id : {1, 196}) {
      QPixmap icon = window->RealmlingIcon(id, ratio);
      EXPECT_EQ(icon.deviceIndependentSize(), QSizeF(32, 32)) << id << " " << ratio;
      // The pixel width is 32 times the ratio: 32, 48 and 64.
      EXPECT_EQ(icon.width(), qRound(32 * ratio)) << id << " " << ratio;
      EXPECT_EQ(icon.devicePixelRatio(), ratio);
    }
    // 168 by 42 is fitted whole and centred: white above, green in the middle.
    QImage wide = window->RealmlingIcon(196, ratio).toImage();
    // Two pixels from the top lies in the white band above the centred picture.
    EXPECT_EQ(wide.pixelColor(wide.width() / 2, 2), QColor(Qt::white)) << ratio;
    QColor middle = wide.pixelColor(wide.width() / 2, wide.height() / 2);
    EXPECT_GT(middle.green(), middle.red()) << ratio;
  }
}

TEST_F(SetupWindowTest, FileRealmlingPictureIsFittedKeepingItsProportions) {
  testing::WriteRealmlingFile(folder, "wide", testing::RealmlingKeys("Wideland", "Europe"));
  folder.Write("realmlings/Wideland_white.jpg", testing::TinyBmp(168, 42));
  Open();
  QTreeView* list = Realmlings();
  ASSERT_EQ(list->model()->rowCount(), 196);
  EXPECT_EQ(Cell(list, 195), "Wideland");
  // The list's icon, as the row shows it on a screen of pixel ratio 1.
  QImage picture = window->RealmlingIcon(196, 1.0).toImage();
  // 168 by 42 scaled to 32 wide is 8 high, centred on rows 12 to 19. Rows 4 and 27 are white, and
  // row 16 falls inside the picture.
  EXPECT_EQ(picture.size(), QSize(32, 32));
  // 168 by 42 becomes 32 by 8, centred: white above and below, the picture's green between.
  EXPECT_EQ(picture.pixelColor(16, 4), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(16, 27), QColor(Qt::white));
  QColor middle = picture.pixelColor(16, 16);
  EXPECT_GT(middle.green(), middle.red());
}

TEST_F(SetupWindowTest, BackAndStart) {
  Open();
  int started = 0;
  // Counts the calls Start makes to onStart.
  window->onStart = [&started] { ++started; };
  QTest::mouseClick(Find<QPushButton>("Start_btn"), Qt::LeftButton);
  EXPECT_EQ(started, 1);
  QTest::mouseClick(Find<QPushButton>("Back_btn"), Qt::LeftButton);
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"CloseSetup", "ShowMenu"}));
}

// Enter on the focused "Start!" or "Back to menu" is its click; Enter in the realmling box or
// the list presses neither.
TEST_F(SetupWindowTest, EnterPressesOnlyTheFocusedButton) {
  Open();
  ShowWindow();
  int started = 0;
  window->onStart = [&started] { ++started; };
  // Return in the realmling box or in the list must press neither Start nor Back.
  for (QWidget* other : {static_cast<QWidget*>(Find<QLineEdit>("Realmling_txt")),
                         static_cast<QWidget*>(Realmlings())}) {
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
  }
  EXPECT_EQ(started, 0);
  EXPECT_TRUE(navigator.calls.empty());
  auto* start = Find<QPushButton>("Start_btn");
  start->setFocus();
  QTest::keyClick(start, Qt::Key_Return);
  EXPECT_EQ(started, 1);
  auto* back = Find<QPushButton>("Back_btn");
  back->setFocus();
  // Keypad Enter works on a focused button as well as Return does.
  QTest::keyClick(back, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(navigator.calls, (std::vector<std::string>{"CloseSetup", "ShowMenu"}));
}

TEST_F(SetupWindowTest, CreateAddsAProfileEntry) {
  // The profiles folder must exist for the file to be written, and the typed name is queued before
  // the window asks for it.
  folder.Write("profiles/.keep", "");
  platform.typed.push_back("mine");
  Open();
  QTest::mouseClick(Find<QPushButton>("SaveProfile_btn"), Qt::LeftButton);
  auto* profiles = Find<QComboBox>("Profiles_cmb");
  ASSERT_EQ(profiles->count(), 2);
  EXPECT_EQ(profiles->currentText(), "mine.prfl");
}

TEST(SetupFromTheApplication, FreshWindowEachTimeAndBackClosesIt) {
  testing::TempFolder folder;
  Application application(QString::fromStdString(folder.Path()));
  // A second ShowSetup replaces the first window by a deferred delete. Sending the posted
  // DeferredDelete events runs it, so the QPointer turns null.
  application.ShowSetup();
  QPointer<SetupWindow> first = application.Setup();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  first->Model().SelectMap(kAsia);
  application.ShowSetup();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(application.Setup(), nullptr);
  // The new window has a fresh model, back on World even though the first one chose Asia.
  EXPECT_EQ(application.Setup()->Model().mapSelected, kWorld);

  QPointer<SetupWindow> second = application.Setup();
  QTest::mouseClick(second->findChild<QPushButton*>("Back_btn"), Qt::LeftButton);
  // Back also ends in a deferred delete, after which Setup() returns null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(application.Setup(), nullptr);
  application.CloseSetup();  // already closed: nothing to do
}

}  // namespace
}  // namespace velmora
