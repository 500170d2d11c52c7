/*
 * Drives BattleWindow, the Qt dialog over BattleModel, through findChild lookups by object name
 * and simulated clicks and keys. The fixture makes slot 4 the invader and queues the enemy's force
 * in a ScriptedChance: a size of 2, then Military and Marines. Further pushes answer the two dice
 * rolls. The tests cover the window's fixed geometry and close rules, the boxes and captions
 * before and after the roll, and the cutting of long names. They also cover optional screenshots
 * and an End Turn run in which a timer plays each battle window the application opens.
 */
#include "play/battle_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/application.h"
#include "play/turn.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"
#include "support/window_guards.h"
#include "ui/twips.h"
#include "ui/widgets.h"

namespace velmora {
namespace {

using testing::ScriptedChance;

// A widget missing by that name yields a readable missing text that fails the comparison, instead
// of a null dereference.
QString Box(QWidget* window, const QString& name) {
  auto* box = window->findChild<QLineEdit*>(name);
  return box != nullptr ? box->text() : QStringLiteral("<missing %1>").arg(name);
}
QString Caption(QWidget* window, const QString& name) {
  auto* label = window->findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

class BattleWindowTest : public ::testing::Test {
 protected:
  // Valdoria has a Military Squad and a Fortress at home and an aircraft away; only the two at
  // home are counted.
  BattleWindowTest() {
    game.PlayerInfo.RealmlingID = 12;
    game.InvadingIA = 4;
    IA_Player& east = game.IA[4];
    east.RealmlingID = 40;
    east.RealmlingName = "Eastmark";
    east.PlayerName = "Bo";
    east.MilitaryUnits = 6;
    east.Esteem = 30;
    east.Points = 250;
    east.InvasionAnnounced = 1;
    east.InvasionTurn = 9;
    east.InvasionTarget = "Valdoria";
    state.PlayerRealmlingName = "Valdoria";
    state.Scoreboard = {{"Valdoria", "Player1", "120", "-", "Playing"}};
    state.Units = {{"Military Squad", "Waiting", "Valdoria"},
                   {"Fortress", "Waiting", "Valdoria"},
                   {"War Aircraft", "Waiting", "Eastmark"}};
    // The opponent brings a Military Squad and a Marines Squad.
    for (int32_t draw : {2, 1, 2}) chance.Push(draw);
  }

  GameWide game;
  GameplayState state;
  ScriptedChance chance;
  DataFolder folder{"/games/velmora"};
  BattleModel model{game, state, chance, folder};
};

TEST_F(BattleWindowTest, AFixedUnmovableWindowThatOnlyItsButtonCloses) {
  BattleWindow window(model);
  EXPECT_EQ(window.objectName(), "Battle_Simulator");
  // Sizes are given in twips and converted by TwipSize; equal minimum and maximum sizes keep the
  // window fixed.
  EXPECT_EQ(window.size(), TwipSize(8895, 3975));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window.isModal());
  // With no title-bar buttons and user close refused, Escape leaves the window open as well.
  EXPECT_TRUE(testing::RefusesUserClose(&window));

  window.show();
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(BattleWindowTest, OpensLinedUpThenRollsAndReturns) {
  BattleWindow window(model);
  window.show();

  EXPECT_EQ(window.windowTitle(), "Battle with Eastmark, taking place in Valdoria, turn 9");
  EXPECT_EQ(Caption(&window, "Player_Realmling_lbl"), "Valdoria");
  EXPECT_EQ(Caption(&window, "Enemy_Realmling_lbl"), "Eastmark");
  EXPECT_EQ(Caption(&window, "Label5(0)"), "Player1");
  EXPECT_EQ(Caption(&window, "Label5(3)"), "Bo");
  EXPECT_FALSE(window.findChild<QLabel*>("Player_Flag_img")->pixmap().isNull());
  EXPECT_FALSE(window.findChild<QLabel*>("Enemy_Flag_img")->pixmap().isNull());
  const char* kinds[] = {"Military", "Marines", "Fortress", "Aircraft"};
  const char* playerAmounts[] = {"1", "0", "1", "0"};
  const char* enemyAmounts[] = {"1", "1", "0", "0"};
  const char* ranges[] = {"1/4", "2/6", "2/8", "4/9"};
  for (int k = 0; k < 4; ++k) {
    const QString player = QString("Player_%1_").arg(kinds[k]);
    const QString enemy = QString("Enemy_%1_").arg(kinds[k]);
    EXPECT_EQ(Box(&window, player + "Amount_txt"), playerAmounts[k]) << kinds[k];
    EXPECT_EQ(Box(&window, enemy + "Amount_txt"), enemyAmounts[k]) << kinds[k];
    EXPECT_EQ(Box(&window, player + "Attack_txt"), ranges[k]);
    EXPECT_EQ(Box(&window, enemy + "Attack_txt"), ranges[k]);
    EXPECT_EQ(window.findChild<QLineEdit*>(enemy + "Defense_txt")->toolTip(), "Defense");
    EXPECT_TRUE(window.findChild<QLineEdit*>(player + "Amount_txt")->isReadOnly());
  }
  // Player 1/4 + 2/8 = 3/12 with defence 2+6 = 8; enemy 1/4 + 2/6 = 3/10 with defence 2+2 = 4.
  EXPECT_EQ(Box(&window, "Player_Attack_Total_txt"), "3/12");
  EXPECT_EQ(Box(&window, "Player_Defense_Total_txt"), "8");
  EXPECT_EQ(Box(&window, "Enemy_Attack_Total_txt"), "3/10");
  EXPECT_EQ(Box(&window, "Enemy_Defense_Total_txt"), "4");
  EXPECT_EQ(Caption(&window, "Player_Casualties_txt"),
            "Military Squad:\nMarines Squad:\nFortress:\nWar Aircraft:");
  auto* bar = window.findChild<QProgressBar*>("WinningChance_bar");
  auto* victory = window.findChild<QLabel*>("Victory_lbl");
  EXPECT_EQ(bar->value(), 90);  // 9 of the 10 values 3 to 12 reach 4
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(victory->text(), "Defeat enemy units chance: 90%");
  // The result label sits at 3120 twips before the roll and at 3240 after it.
  EXPECT_EQ(victory->y(), Px(3120));
  // Opening the window has already cleared the invader's announcement.
  EXPECT_EQ(game.IA[4].InvasionAnnounced, 0);

  auto* dice = window.findChild<QPushButton*>("Dice_btn");
  auto* back = window.findChild<QPushButton*>("Return_btn");
  EXPECT_EQ(dice->text(), "Generate attack!");
  EXPECT_TRUE(dice->isDefault());
  EXPECT_EQ(back->text(), "Return to game");
  EXPECT_FALSE(back->isEnabled());

  chance.Push(3);   // the player's roll falls short of 4
  chance.Push(10);  // the opponent's reaches 8
  QTest::mouseClick(dice, Qt::LeftButton);
  // The player's 3 misses defence 4 while the opponent's 10 reaches 8, the one outcome the
  // defender loses.
  EXPECT_EQ(Box(&window, "Player_Attack_Total_txt"), "3");
  EXPECT_EQ(Box(&window, "Enemy_Attack_Total_txt"), "10");
  EXPECT_EQ(victory->text(), "Bo won the battle.");
  EXPECT_TRUE(victory->font().bold());
  EXPECT_EQ(victory->y(), Px(3240));
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(dice->isEnabled());
  EXPECT_TRUE(back->isEnabled());
  EXPECT_TRUE(window.isVisible());

  // Return hides the window and marks the model closed.
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(model.closed);
  // Nothing but the announcement was touched.
  EXPECT_EQ(state.Units.size(), 3u);
  EXPECT_EQ(game.IA[4].MilitaryUnits, 6);
  EXPECT_EQ(game.IA[4].Esteem, 30);
  EXPECT_EQ(game.IA[4].Points, 250);
}

// Enter rolls the dice (the designed default, with the focus from the start); then the focus is
// on "Return to game", whose Enter closes the window.
TEST_F(BattleWindowTest, EnterRollsThenReturns) {
  BattleWindow window(model);
  window.show();
  // Key events go to the focus widget, which needs an active window, so the test waits for
  // activation first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto* dice = window.findChild<QPushButton*>("Dice_btn");
  auto* back = window.findChild<QPushButton*>("Return_btn");
  chance.Push(3);
  chance.Push(10);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(dice->isEnabled());
  EXPECT_EQ(Box(&window, "Player_Attack_Total_txt"), "3");
  ASSERT_TRUE(back->hasFocus());
  QTest::keyClick(back, Qt::Key_Return);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(model.closed);
}

// A name too long for its place shows its beginning ending in "…", and the whole name as its
// tooltip; a short one is shown whole, with no tooltip.
TEST_F(BattleWindowTest, LongNamesEndInAnEllipsisWithTheWholeNameAsTooltip) {
  game.IA[4].RealmlingName = "Saint Vincent and the Grenadines";
  game.IA[4].PlayerName = "Bartholomew Oppenheimer-Wolfeschlegel";
  BattleWindow window(model);
  window.show();
  // The cut depends on laid-out widths, so the window must be exposed before measuring.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* enemy = window.findChild<QLabel*>("Enemy_Realmling_lbl");
  auto* heading = window.findChild<QLabel*>("Label5(3)");
  for (QLabel* label : {enemy, heading}) {
    const QString shown = ShownName(label);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // The shown text without its ellipsis is a prefix of the full name, and it fits the label's
    // contents width.
    EXPECT_TRUE(label->text().startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width());
    EXPECT_EQ(NameTip(label), label->text());
  }
  EXPECT_EQ(enemy->text(), "Saint Vincent and the Grenadines");  // the text stays whole
  // A picture is saved only when VELMORA_SCREENSHOTS names a folder.
  if (const char* shots = std::getenv("VELMORA_SCREENSHOTS")) {
    window.grab().save(QString(shots) + "/battle_long_names.png");
  }
  auto* player = window.findChild<QLabel*>("Player_Realmling_lbl");
  EXPECT_EQ(ShownName(player), "Valdoria");
  EXPECT_EQ(NameTip(player), "");
  // What is drawn is the cut name, as a label holding only the cut name draws it.
  const QImage drawn = enemy->grab().toImage();
  enemy->setText(ShownName(enemy));
  EXPECT_EQ(enemy->grab().toImage(), drawn);
}

TEST_F(BattleWindowTest, Screenshot) {
  // Fails when VELMORA_SCREENSHOTS is unset; otherwise saves the window before and after a roll.
  const char* shots = std::getenv("VELMORA_SCREENSHOTS");
  if (shots == nullptr) GTEST_FAIL() << "scripts/screenshots names the folder";
  BattleWindow window(model);
  window.show();
  EXPECT_TRUE(window.grab().save(QString(shots) + "/battle.png"));
  chance.Push(12);
  QTest::mouseClick(window.findChild<QPushButton*>("Dice_btn"), Qt::LeftButton);
  EXPECT_TRUE(window.grab().save(QString(shots) + "/battle_rolled.png"));
}

// End Turn through the program's own windows: each invasion due opens the battle once, in
// slot order, each with its own caption.
TEST(BattleFromApplication, TwoInvasionsOpenTwoBattlesOneAfterTheOther) {
  // The application runs in a temporary folder with a fresh game in progress and no victory, every
  // resource at 50 and one Fortress at home.
  testing::TempFolder folder;
  Application application(QString::fromStdString(folder.Path()));
  GameWide& game = application.Game();
  game.ClearForNewGame();
  game.GameInProgress = 1;
  game.VictoryType = kNoVictory;
  GameplayState state;
  state.PlayerRealmlingName = "Valdoria";
  for (int i = kTechnology; i <= kHappiness; ++i) state.Resource(i) = 50;
  state.Scoreboard.push_back({"Valdoria", "Player1", "0", "-", "Playing"});
  state.Units.push_back({"Fortress", "Waiting", "Valdoria"});
  // Slots are filled 5 then 2, but the battles are expected in slot order, Realm2 first; both
  // invasions are due on turn 2 against Valdoria.
  for (int slot : {5, 2}) {
    IA_Player& ia = game.IA[static_cast<std::size_t>(slot)];
    ia.RealmlingID = static_cast<int16_t>(slot * 10);
    ia.RealmlingName = "Realm" + std::to_string(slot);
    ia.PlayerName = "Lord" + std::to_string(slot);
    ia.Playing = 1;
    ia.MilitaryUnits = 2;
    ia.InvasionAnnounced = 1;
    ia.InvasionTurn = 2;
    ia.InvasionTarget = "Valdoria";
    state.Scoreboard.push_back({ia.RealmlingName, ia.PlayerName, "0", "50", "Playing"});
  }
  application.SetGameResultSource(&state, {});

  QStringList captions;
  QStringList results;
  QTimer fighter;
  // The timer fires while EndTurn is still running; each visible Battle_Simulator it finds is
  // rolled, its result read and then returned.
  QObject::connect(&fighter, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->objectName() != "Battle_Simulator" || !top->isVisible()) continue;
      captions << top->windowTitle();
      QTest::mouseClick(top->findChild<QPushButton*>("Dice_btn"), Qt::LeftButton);
      results << top->findChild<QLabel*>("Victory_lbl")->text();
      QTest::mouseClick(top->findChild<QPushButton*>("Return_btn"), Qt::LeftButton);
    }
  });
  // Polls every 10 ms.
  fighter.start(10);
  GameContext context{game, application.GetPlatform(), application, application.GetChance(),
                      application.Folder()};
  EndTurn(state, BalanceSheet{}, context);
  fighter.stop();

  // Two captions show that each battle opened exactly once.
  ASSERT_EQ(captions.size(), 2);
  EXPECT_EQ(captions[0], "Battle with Realm2, taking place in Valdoria, turn 2");
  EXPECT_EQ(captions[1], "Battle with Realm5, taking place in Valdoria, turn 2");
  ASSERT_EQ(results.size(), 2);
  for (const QString& result : results) {
    EXPECT_TRUE(result.endsWith(" won the battle.")) << result.toStdString();
  }
  // Both announcements are cleared, the home Fortress remains, and the turn moves on to 2.
  EXPECT_EQ(game.IA[2].InvasionAnnounced, 0);
  EXPECT_EQ(game.IA[5].InvasionAnnounced, 0);
  EXPECT_EQ(state.Units.size(), 1u);
  EXPECT_EQ(state.Turn, 2);
}

}  // namespace
}  // namespace velmora
