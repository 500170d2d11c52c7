#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>

#include "play/events.h"
#include "play/gameplay_window_events.h"
#include "play/turn.h"
#include "ui/twips.h"

namespace velmora {
namespace {

class EventsTabTest : public ::testing::Test {
 protected:
  EventsTabTest() {
    SetCounselorMessages(game);
    state.Scoreboard.push_back({"Valdoria", "Player1", "0", "-", "Playing"});
    state.Scoreboard.push_back({"Norland", "Ann", "300", "50", "Playing"});
  }
  template <typename T>
  T* Find(const char* name) {
    T* widget = tab.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QTreeWidget* Events() { return Find<QTreeWidget>("EventsAndScoreboard_lst(0)"); }
  QTreeWidget* Scores() { return Find<QTreeWidget>("EventsAndScoreboard_lst(1)"); }
  void Click(QTreeWidget* list, int row) {
    QRect place = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
  }

  GameWide game;
  GameplayState state;
  EventsTab tab{state, game};
};

TEST_F(EventsTabTest, ListsHaveTheirColumnsWidthsAndHiddenColumns) {
  QTreeWidget* events = Events();
  const char* headers[] = {"N° ID",      "Title",    "Label",       "Turn",
                           "Message_ID", "Response", "Transmitter", "Response_Event"};
  const int widths[] = {600, 1700, 1440, 1440, 0, 0, 1440, 0};
  ASSERT_EQ(events->columnCount(), 8);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(events->headerItem()->text(c), QString::fromUtf8(headers[c]));
    EXPECT_EQ(events->isColumnHidden(c), widths[c] == 0) << c;
    if (widths[c] != 0) {
      EXPECT_EQ(events->columnWidth(c), Px(widths[c])) << c;
    }
  }
  QTreeWidget* scores = Scores();
  const char* scoreHeaders[] = {"Realmling", "Player name", "Total points", "Relation",
                                "Condition"};
  ASSERT_EQ(scores->columnCount(), 5);
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(scores->headerItem()->text(c), scoreHeaders[c]);
    EXPECT_EQ(scores->columnWidth(c), Px(1440));
  }
}

TEST_F(EventsTabTest, TheRestOfTheTabAsItIsMade) {
  QComboBox* actions = Find<QComboBox>("MessageAction_cmb(0)");
  ASSERT_EQ(actions->count(), 12);
  EXPECT_EQ(actions->itemText(0), "Show recognition");
  EXPECT_EQ(actions->itemText(11), "End Trading business!");
  EXPECT_EQ(actions->currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>("MessageAction_cmb(1)")->count(), 0);
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(0)")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("MessageOperation_btn(0)")->text(), "Accept");
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(1)")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("MessageOperation_btn(1)")->text(), "Decline");
  EXPECT_EQ(Find<QPushButton>("MessageOperation_btn(3)")->text(), "Send");
  EXPECT_TRUE(Find<QPlainTextEdit>("Message_txt(0)")->isReadOnly());
  Find<QPlainTextEdit>("Message_txt(1)");
  QStringList captions;
  for (QLabel* label : tab.findChildren<QLabel*>()) captions << label->text();
  for (const char* text :
       {"Current turn:", "Time elapsed:", "Open message:", "Write a message:", "Unsaved game"}) {
    EXPECT_TRUE(captions.contains(text)) << text;
  }
}

TEST_F(EventsTabTest, UnreadRowsAreBoldDarkRedUntilClicked) {
  AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
  AddEventMessage(state, 9, "Norland claims a tribute", "Received", "Norland", "1");
  AddEventMessage(state, 5, "Norland shows recognition", "Received", "Norland", "0");
  tab.Refresh();
  QTreeWidget* events = Events();
  ASSERT_EQ(events->topLevelItemCount(), 3);
  QTreeWidgetItem* top = events->topLevelItem(0);
  EXPECT_EQ(top->text(0), "3");
  EXPECT_EQ(top->text(1), "Norland shows recognition");
  EXPECT_EQ(top->text(7), "0");
  for (int c = 0; c < 7; ++c) {
    EXPECT_TRUE(top->font(c).bold()) << c;
    EXPECT_EQ(top->foreground(c).color(), QColor(128, 0, 0)) << c;
  }
  EXPECT_FALSE(top->font(7).bold());

  QTreeWidgetItem* disease = events->topLevelItem(2);
  Click(events, 2);
  EXPECT_EQ(Find<QPlainTextEdit>("Message_txt(0)")->toPlainText(),
            QString::fromUtf8(kCounselorDisease.data()));
  EXPECT_EQ(events->topLevelItem(2), disease);  // the same row, redrawn in place
  EXPECT_FALSE(disease->font(1).bold());
  EXPECT_EQ(disease->data(1, Qt::ForegroundRole), QVariant());
  EXPECT_TRUE(top->font(1).bold());

  Click(events, 1);  // a tribute asks for an answer
  EXPECT_EQ(Find<QPlainTextEdit>("Message_txt(0)")->toPlainText(), "");
  EXPECT_TRUE(Find<QPushButton>("MessageOperation_btn(0)")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("MessageOperation_btn(1)")->isEnabled());
  QTest::mouseClick(Find<QPushButton>("MessageOperation_btn(0)"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("MessageOperation_btn(3)"), Qt::LeftButton);
  EXPECT_EQ(state.Events.size(), 3u);  // answering and sending do nothing

  Click(events, 0);
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(0)")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(1)")->isEnabled());

  // New rows come on top; the rows already drawn stay the same items.
  AddEventMessage(state, 2, "The realmling is in a tainted condition", "Received", "Counselor",
                  "0");
  tab.Refresh();
  ASSERT_EQ(events->topLevelItemCount(), 4);
  EXPECT_EQ(events->topLevelItem(0)->text(0), "4");
  EXPECT_EQ(events->topLevelItem(1), top);
  EXPECT_EQ(events->topLevelItem(3), disease);
}

TEST_F(EventsTabTest, TurnClockAndScoreboardFollowTheState) {
  for (int i = 0; i < 105; ++i) Timer5(state);
  state.Turn = 12;
  game.IA[1] = IA_Player{};
  game.IA[1].RealmlingID = 20;
  game.IA[1].Playing = 1;
  game.IA[1].Points = 410;
  game.IA[1].Esteem = 64;
  state.PlayerPoints = 333;
  UpdateScoreboard(state, game);
  tab.Panel().Recipients = {"Norland"};
  tab.Refresh();
  EXPECT_EQ(Find<QLineEdit>("Turns_txt(0)")->text(), "12");
  EXPECT_EQ(Find<QLineEdit>("Turns_txt(1)")->text(), "00:00:10:05");
  QTreeWidget* scores = Scores();
  ASSERT_EQ(scores->topLevelItemCount(), 2);
  EXPECT_EQ(scores->topLevelItem(0)->text(2), "333");
  EXPECT_EQ(scores->topLevelItem(0)->text(3), "-");
  EXPECT_EQ(scores->topLevelItem(1)->text(0), "Norland");
  EXPECT_EQ(scores->topLevelItem(1)->text(2), "410");
  EXPECT_EQ(scores->topLevelItem(1)->text(3), "64");
  EXPECT_EQ(Find<QComboBox>("MessageAction_cmb(1)")->count(), 1);

  Find<QComboBox>("MessageAction_cmb(0)")->setCurrentIndex(10);
  EXPECT_EQ(tab.Panel().Action, 10);
}

// A picture of the tab after a few turns, for a look by eye: VELMORA_SCREENSHOTS=<folder>.
TEST_F(EventsTabTest, Screenshot) {
  const char* folder = std::getenv("VELMORA_SCREENSHOTS");
  if (folder == nullptr) GTEST_SKIP() << "VELMORA_SCREENSHOTS not set";
  game.IA[1] = IA_Player{};
  game.IA[1].RealmlingID = 20;
  game.IA[1].Playing = 1;
  game.IA[1].Points = 318;
  game.IA[1].Esteem = 47;
  state.Turn = 3;
  AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
  AddEventMessage(state, 5, "Norland shows recognition", "Received", "Norland", "0");
  state.Turn = 4;
  AddEventMessage(state, 9, "Norland claims a tribute", "Received", "Norland", "1");
  AddEventMessage(state, 3, "Population starts to revolt", "Received", "Counselor", "0");
  state.Turn = 5;
  for (int i = 0; i < 1234; ++i) Timer5(state);
  state.PlayerPoints = 341;
  UpdateScoreboard(state, game);
  tab.Panel().Recipients = {"Norland"};
  tab.Panel().Recipient = 0;
  tab.Refresh();
  tab.show();
  Click(Events(), 1);
  Click(Events(), 3);
  EXPECT_TRUE(tab.grab().save(QString(folder) + "/events_tab.png"));
}

}  // namespace
}  // namespace velmora
