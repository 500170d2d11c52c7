/*
 * Drives the events tab through its widgets as a player sees them. The fixture builds game-wide
 * data, a gameplay state and the tab over both; each test then fills the state with
 * AddEventMessage, Timer5 or scoreboard rows, calls tab.Refresh, and reads the table, tree, boxes
 * and buttons back by object name. The tab and the tests share one GameplayState, so a change to
 * the records shows only after the next Refresh or a click on the list. PaintCounter watches paint
 * events application-wide, so tests can prove that an idle refresh paints nothing and that a
 * changed row is repainted to match a fresh drawing.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>
#include <map>

#include "play/events.h"
#include "play/gameplay_window_events.h"
#include "play/turn.h"
#include "support/find_control.h"
#include "support/name_tips.h"
#include "support/paint_watch.h"
#include "ui/cached_cells.h"
#include "ui/cut_names.h"
#include "ui/twips.h"

namespace velmora {
namespace {

// Counts the paint events each widget of the program receives while it lives.
class PaintCounter : public QObject {
 public:
  // Filters every object's events for as long as the counter lives; the destructor removes the
  // filter, since the application would otherwise keep calling into a destroyed object.
  PaintCounter() { qApp->installEventFilter(this); }
  ~PaintCounter() override { qApp->removeEventFilter(this); }
  // A widget that never painted has no entry and counts 0; find is used instead of operator[] so a
  // lookup adds no entry and the method stays const.
  int Of(const QWidget* widget) const {
    const auto found = counts_.find(widget);
    return found == counts_.end() ? 0 : found->second;
  }
  int Total() const {
    int total = 0;
    for (const auto& [widget, count] : counts_) total += count;
    return total;
  }

 protected:
  // Counts the paint and returns false so the event still reaches its widget; swallowing it would
  // stop the very painting being counted.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++counts_[object];
    return false;
  }

 private:
  // Keyed by address, so an object destroyed and another made at the same address would share one
  // count.
  std::map<const QObject*, int> counts_;
};

class EventsTabTest : public ::testing::Test {
 protected:
  // The player's own row comes first with "-" as its relation and an opponent second, so every
  // test starts with two scoreboard rows.
  EventsTabTest() {
    SetCounselorMessages(game);
    state.Scoreboard.push_back({"Valdoria", "Player1", "0", "-", "Playing"});
    state.Scoreboard.push_back({"Norland", "Ann", "300", "50", "Playing"});
  }
  template <typename T>
  T* Find(const char* name) {
    return testing::Find<T>(tab, name);
  }
  QTableView* Events() { return Find<QTableView>("EventsAndScoreboard_lst(0)"); }
  QTreeWidget* Scores() { return Find<QTreeWidget>("EventsAndScoreboard_lst(1)"); }
  // Scrolls first so the row's rectangle lies inside the viewport, then clicks the centre of
  // column 1, the title; without the scroll a row out of view would be missed.
  void Click(QTableView* list, int row) {
    list->scrollTo(list->model()->index(row, 0));
    QRect place = list->visualRect(list->model()->index(row, 1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
  }
  static QVariant Cell(QTableView* list, int row, int column, int role = Qt::DisplayRole) {
    return list->model()->index(row, column).data(role);
  }
  // A cell that sets no font yields a default QFont, which is not bold, so plain cells read false.
  static bool Bold(QTableView* list, int row, int column) {
    return qvariant_cast<QFont>(Cell(list, row, column, Qt::FontRole)).bold();
  }

  // Declared before tab: members are built in declaration order, and the tab is handed both of
  // these.
  GameWide game;
  GameplayState state;
  EventsTab tab{state, game};
};

TEST_F(EventsTabTest, ListsHaveTheirColumnsWidthsAndHiddenColumns) {
  QTableView* events = Events();
  const char* headers[] = {"N° ID",      "Title",    "Label",       "Turn",
                           "Message_ID", "Response", "Transmitter", "Response_Event"};
  // A width of 0 marks a column that must be hidden rather than sized; only the others have their
  // width compared.
  const int widths[] = {600, 1700, 1440, 1440, 0, 0, 1440, 0};
  ASSERT_EQ(events->model()->columnCount(), 8);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(events->model()->headerData(c, Qt::Horizontal), QString::fromUtf8(headers[c]));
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
  // Twelve actions with the first selected; the recipient box stays empty until Panel().Recipients
  // is filled and the tab refreshed.
  ASSERT_EQ(actions->count(), 12);
  EXPECT_EQ(actions->itemText(0), "Show recognition");
  EXPECT_EQ(actions->itemText(11), "End Trading business!");
  EXPECT_EQ(actions->currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>("MessageAction_cmb(1)")->count(), 0);
  // Accept and Decline stay disabled until an event that asks for an answer is opened.
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(0)")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("MessageOperation_btn(0)")->text(), "Accept");
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(1)")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("MessageOperation_btn(1)")->text(), "Decline");
  EXPECT_EQ(Find<QPushButton>("MessageOperation_btn(3)")->text(), "Send");
  EXPECT_TRUE(Find<QPlainTextEdit>("Message_txt(0)")->isReadOnly());
  Find<QPlainTextEdit>("Message_txt(1)");
  QStringList captions;
  // Captions are matched by text among all labels, so only their presence is checked, not which
  // label holds each.
  for (QLabel* label : tab.findChildren<QLabel*>()) captions << label->text();
  for (const char* text :
       {"Current turn:", "Time elapsed:", "Open message:", "Write a message:", "Unsaved game"}) {
    EXPECT_TRUE(captions.contains(text)) << text;
  }
}

TEST_F(EventsTabTest, UnreadRowsAreBoldDarkRedUntilClicked) {
  // Each new record goes to the front of state.Events, so after Refresh the recognition, added
  // last, is row 0 numbered "3", the tribute row 1 and the disease row 2. The tribute's last
  // argument "1" is what its hidden Response_Event column holds.
  AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
  AddEventMessage(state, 9, "Norland claims a tribute", "Received", "Norland", "1");
  AddEventMessage(state, 5, "Norland shows recognition", "Received", "Norland", "0");
  tab.Refresh();
  QTableView* events = Events();
  ASSERT_EQ(events->model()->rowCount(), 3);
  EXPECT_EQ(Cell(events, 0, 0), "3");
  EXPECT_EQ(Cell(events, 0, 1), "Norland shows recognition");
  EXPECT_EQ(Cell(events, 0, 7), "0");
  // Columns 0 to 6 carry the unread look; the hidden column 7 has neither font nor colour.
  for (int c = 0; c < 7; ++c) {
    EXPECT_TRUE(Bold(events, 0, c)) << c;
    EXPECT_EQ(qvariant_cast<QBrush>(Cell(events, 0, c, Qt::ForegroundRole)).color(),
              QColor(128, 0, 0))
        << c;
  }
  EXPECT_FALSE(Bold(events, 0, 7));
  EXPECT_EQ(Cell(events, 0, 7, Qt::ForegroundRole), QVariant());

  // Opening the disease shows its counselor text and clears the mark on that row alone; row 0
  // stays bold.
  Click(events, 2);
  EXPECT_EQ(Find<QPlainTextEdit>("Message_txt(0)")->toPlainText(),
            QString::fromUtf8(kCounselorDisease.data()));
  EXPECT_EQ(Cell(events, 2, 1), "A disease has been declared");
  EXPECT_FALSE(Bold(events, 2, 1));
  EXPECT_EQ(Cell(events, 2, 1, Qt::ForegroundRole), QVariant());
  EXPECT_TRUE(Bold(events, 0, 1));

  // An event with a response shows no text but enables Accept and Decline.
  Click(events, 1);  // a tribute asks for an answer
  EXPECT_EQ(Find<QPlainTextEdit>("Message_txt(0)")->toPlainText(), "");
  EXPECT_TRUE(Find<QPushButton>("MessageOperation_btn(0)")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("MessageOperation_btn(1)")->isEnabled());
  QTest::mouseClick(Find<QPushButton>("MessageOperation_btn(0)"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>("MessageOperation_btn(3)"), Qt::LeftButton);
  EXPECT_EQ(state.Events.size(), 3u);  // answering and sending do nothing

  // Opening an event that needs no answer disables both buttons again.
  Click(events, 0);
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(0)")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("MessageOperation_btn(1)")->isEnabled());

  // New rows come on top and the rows already there keep their look.
  AddEventMessage(state, 2, "The realmling is in a tainted condition", "Received", "Counselor",
                  "0");
  tab.Refresh();
  // The new event is row 0 numbered "4"; the recognition opened from row 0 is now row 1 and stays
  // plain, as does the disease now at row 3.
  ASSERT_EQ(events->model()->rowCount(), 4);
  EXPECT_EQ(Cell(events, 0, 0), "4");
  EXPECT_TRUE(Bold(events, 0, 1));
  EXPECT_EQ(Cell(events, 1, 0), "3");
  EXPECT_FALSE(Bold(events, 1, 1));
  EXPECT_EQ(Cell(events, 3, 1), "A disease has been declared");
  EXPECT_FALSE(Bold(events, 3, 1));
}

// Events that come while the list is not redrawn do not shift a click: the row clicked is the
// row the player saw.
TEST_F(EventsTabTest, AClickOpensTheRowShownEvenWithEventsNotYetDrawn) {
  AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
  AddEventMessage(state, 5, "Norland shows recognition", "Received", "Norland", "0");
  tab.Refresh();
  // Added without a refresh, so the list still shows two rows and row 1 on screen is the disease,
  // although in state.Events it has moved to index 2.
  AddEventMessage(state, 2, "The realmling is in a tainted condition", "Received", "Counselor",
                  "0");
  Click(Events(), 1);  // the disease, below the recognition
  EXPECT_EQ(Find<QPlainTextEdit>("Message_txt(0)")->toPlainText(),
            QString::fromUtf8(kCounselorDisease.data()));
  // Only the disease, at index 2 in the records, is marked read; the unseen record at index 0 and
  // the recognition stay unread.
  EXPECT_FALSE(state.Events[2].Unread);
  EXPECT_TRUE(state.Events[0].Unread);
  EXPECT_TRUE(state.Events[1].Unread);
  // The click also brings the list up to date: three rows, with the disease now at row 2 and
  // plain.
  ASSERT_EQ(Events()->model()->rowCount(), 3);
  EXPECT_FALSE(Bold(Events(), 2, 1));
}

// A row opened by other means than a click on the list loses its mark at the next redraw, and a
// list made anew (another game) is shown anew.
TEST_F(EventsTabTest, ReadMarksAndANewListFollowTheRecords) {
  for (int i = 0; i < 5; ++i)
    AddEventMessage(state, 5, "Norland shows recognition", "Received", "Norland", "0");
  tab.Refresh();
  EventsPanel panel;
  // Marks the record at index 3, which this refresh shows as row 3; its neighbour at row 2 stays
  // bold.
  OpenEvent(state, game, 3, panel);
  tab.Refresh();
  EXPECT_FALSE(Bold(Events(), 3, 1));
  EXPECT_TRUE(Bold(Events(), 2, 1));

  // Clearing the records stands for another game: numbering restarts at "1" and the single row
  // comes back unread.
  state.Events.clear();
  AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
  tab.Refresh();
  ASSERT_EQ(Events()->model()->rowCount(), 1);
  EXPECT_EQ(Cell(Events(), 0, 0), "1");
  EXPECT_TRUE(Bold(Events(), 0, 1));
}

TEST_F(EventsTabTest, TurnClockAndScoreboardFollowTheState) {
  tab.show();
  // 105 ticks read as 00:00:10:05: the expected text keeps the ticks beyond each ten in the last
  // field and the tens in the field before it.
  for (int i = 0; i < 105; ++i) Timer5(state);
  state.Turn = 12;
  // Makes one playing opponent that UpdateScoreboard turns into row 1, with its points and esteem
  // in the points and relation columns; the player's 333 goes to row 0.
  game.IA[1] = IA_Player{};
  game.IA[1].RealmlingID = 20;
  game.IA[1].Playing = 1;
  game.IA[1].Points = 410;
  game.IA[1].Esteem = 64;
  state.PlayerPoints = 333;
  UpdateScoreboard(state, game);
  // One recipient, which the refresh puts into the recipient box as its only entry.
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

  // Choosing an action writes its index into the panel at once, with no Refresh.
  Find<QComboBox>("MessageAction_cmb(0)")->setCurrentIndex(10);
  EXPECT_EQ(tab.Panel().Action, 10);
}

// An event's title, an opponent's realmling and player name too long for their columns, and a
// recipient too long for its box, end in "…" and give the whole text, as typed, as their tooltip;
// what fits gives none.
TEST_F(EventsTabTest, ATextCutShortGivesTheWholeTextAsItsTip) {
  // The markup and ampersand show whether cells and tips keep the text literally instead of
  // reading it as rich text.
  const QString realmling = "Principality of <b>Sealand</b> & the Outer Islands";
  const QString title = realmling + " shows recognition";
  AddEventMessage(state, 5, title.toStdString(), "Received", realmling.toStdString(), "0");
  state.Scoreboard.push_back(
      {realmling.toStdString(), "Anna-Lena <i>of</i> Nowhere", "12", "50", "Playing"});
  tab.Panel().Recipients = {realmling.toStdString()};
  tab.Panel().Recipient = 0;
  tab.Refresh();
  tab.show();
  // Whether text is cut depends on real widget sizes, so the tab must be exposed before measuring.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  QTableView* events = Events();
  QTreeWidget* scores = Scores();
  struct Case {
    QAbstractItemView* list;
    int row;
    int column;
    bool cut;
  };
  // In the events list the title and transmitter are cut while number and turn are not; in the
  // scores the added row 2 has realmling and player name cut, not its points, and the player's row
  // 0 is uncut.
  const Case cases[] = {
      {events, 0, 1, true}, {events, 0, 6, true}, {events, 0, 0, false}, {events, 0, 3, false},
      {scores, 2, 0, true}, {scores, 2, 1, true}, {scores, 2, 2, false}, {scores, 0, 0, false},
  };
  for (const Case& c : cases) {
    const QModelIndex cell = c.list->model()->index(c.row, c.column);
    const std::string where = c.list->objectName().toStdString() + " " + std::to_string(c.row) +
                              "," + std::to_string(c.column);
    // Stops at a wrong cut state before judging the tip: the tip must equal the cell's whole text
    // when cut and be empty otherwise.
    ASSERT_EQ(testing::CutByQt(c.list, cell), c.cut) << where;
    EXPECT_EQ(testing::ReadAsTyped(testing::CellTip(c.list, cell)),
              c.cut ? cell.data().toString() : QString())
        << where;
  }
  auto* recipient = qobject_cast<NameComboBox*>(Find<QComboBox>("MessageAction_cmb(1)"));
  ASSERT_NE(recipient, nullptr);
  // U+2026 is the ellipsis character that ends the cut name in the box.
  EXPECT_TRUE(recipient->ShownText().endsWith(QChar(0x2026)));
  EXPECT_EQ(testing::ReadAsTyped(testing::TipAt(recipient, recipient->rect().center())), realmling);
}

TEST_F(EventsTabTest, AClockTickedWhileTheTabWasHiddenIsCurrentWhenItShows) {
  auto* clock = Find<QLineEdit>("Turns_txt(1)");
  tab.show();
  Timer5(state);
  tab.Refresh();
  EXPECT_EQ(clock->text(), "00:00:00:01");
  tab.hide();
  // Twenty-five more ticks while hidden, each refreshed, make 26 in all, which reads 00:00:02:06.
  for (int i = 0; i < 25; ++i) {
    Timer5(state);
    tab.Refresh();
  }
  tab.show();  // current before its first paint, not a tick later
  EXPECT_EQ(clock->text(), "00:00:02:06");
}

// Between turns the tab is refreshed ten times a second: a refresh where nothing changed paints
// nothing, and the clock's tick paints the clock's box alone.
TEST_F(EventsTabTest, ARefreshThatChangedNothingPaintsNothing) {
  // Thirty unread tribute rows give the list plenty that a needless redraw would repaint.
  for (int i = 0; i < 30; ++i) {
    AddEventMessage(state, 9, "Norland claims a tribute", "Received", "Norland", "1");
  }
  Timer5(state);
  tab.Panel().Recipients = {"Norland"};
  tab.Refresh();
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  // Paints caused by showing are flushed before the counter exists, so only paints that the
  // refreshes cause are counted.
  QApplication::processEvents();
  int rowsChanged = 0;
  // Counting dataChanged proves the model itself reports no change, not only that nothing
  // repaints.
  QObject::connect(Events()->model(), &QAbstractItemModel::dataChanged,
                   [&rowsChanged] { ++rowsChanged; });

  PaintCounter paints;
  for (int i = 0; i < 3; ++i) {
    tab.Refresh();
    QApplication::processEvents();
  }
  EXPECT_EQ(paints.Total(), 0);
  EXPECT_EQ(rowsChanged, 0);

  // One tick changes the clock alone, so the turn box and both list viewports must stay unpainted.
  Timer5(state);
  tab.Refresh();
  QApplication::processEvents();
  EXPECT_GE(paints.Of(Find<QLineEdit>("Turns_txt(1)")), 1);
  EXPECT_EQ(paints.Of(Events()->viewport()), 0);
  EXPECT_EQ(paints.Of(Scores()->viewport()), 0);
  EXPECT_EQ(paints.Of(Find<QLineEdit>("Turns_txt(0)")), 0);
}

// A row read by other means than a click, or a new event, is painted again at the next refresh,
// and the list then looks exactly as a list drawn afresh from the records.
TEST_F(EventsTabTest, AChangedRowIsPaintedAgain) {
  for (int i = 0; i < 6; ++i) {
    AddEventMessage(state, 5, "Norland shows recognition", "Received", "Norland", "0");
  }
  tab.Refresh();
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  QApplication::processEvents();
  QTableView* events = Events();
  // Renders the viewport with a stock delegate from the current model, then restores the tab's
  // delegate before plain goes out of scope; the view does not own its delegate, so leaving plain
  // set would leave it pointing at a destroyed object.
  auto drawnAfresh = [events] {
    QStyledItemDelegate plain;
    QAbstractItemDelegate* kept = events->itemDelegate();
    events->setItemDelegate(&plain);
    const QImage image = events->viewport()->grab().toImage();
    events->setItemDelegate(kept);
    return image;
  };

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a row read", [this] { OpenEvent(state, game, 2, tab.Panel()); }},
      {"a new event on top",
       [this] {
         AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
       }},
  };
  for (const Case& c : cases) {
    // Taken before the change to prove the change became visible at all.
    const QImage before = events->viewport()->grab().toImage();
    // Made anew for each case so paints from the previous case are not counted.
    PaintCounter paints;
    c.change();
    tab.Refresh();
    QApplication::processEvents();
    EXPECT_GE(paints.Of(events->viewport()), 1) << c.what;
    const QImage after = events->viewport()->grab().toImage();
    EXPECT_NE(after, before) << c.what;
    EXPECT_EQ(after, drawnAfresh()) << c.what;
  }
  EXPECT_FALSE(Bold(events, 3, 1));  // the row read, one lower since the new event came
  EXPECT_TRUE(Bold(events, 2, 1));
}

// A turn's new events come on top, unread or read: the screen then shows the list, and its
// scroll bar, as a fresh drawing does.
TEST_F(EventsTabTest, NewEventsOnTopShowTheListAsItStands) {
  for (int i = 0; i < 30; ++i) {
    AddEventMessage(state, 9, "Norland claims a tribute", "Received", "Norland", "1");
    // Only every third record, counting from the first added, is left unread, mixing both looks
    // down the list.
    state.Events.front().Unread = i % 3 == 0;
  }
  tab.Refresh();
  tab.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
  QApplication::processEvents();
  QWidget* port = Events()->viewport();
  QWidget* bar = Events()->verticalScrollBar();
  // Adds one event, then two more, with the first of each batch unread and any later one read.
  for (int added : {1, 2}) {
    for (int k = 0; k < added; ++k) {
      AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
      state.Events.front().Unread = k == 0;
    }
    tab.Refresh();
    testing::Settle();
    EXPECT_EQ(testing::OnScreen(port), testing::DrawnAfresh(port)) << added;
    EXPECT_EQ(testing::OnScreen(bar), testing::DrawnAfresh(bar)) << added;
  }
}

// A picture of the tab after a few turns, for a look by eye: VELMORA_SCREENSHOTS=<folder>.
TEST_F(EventsTabTest, Screenshot) {
  const char* folder = std::getenv("VELMORA_SCREENSHOTS");
  // GTEST_FAIL returns from the test, so nothing below runs without a folder.
  if (folder == nullptr) GTEST_FAIL() << "scripts/screenshots names the folder";
  game.IA[1] = IA_Player{};
  game.IA[1].RealmlingID = 20;
  game.IA[1].Playing = 1;
  game.IA[1].Points = 318;
  game.IA[1].Esteem = 47;
  // The turn is set before each pair so the events carry turns 3 and 4, then 1234 ticks advance
  // the clock.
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
  // Opens rows 1 and 3 so the picture shows both read and unread rows.
  Click(Events(), 1);
  Click(Events(), 3);
  EXPECT_TRUE(tab.grab().save(QString(folder) + "/events_tab.png"));
}

}  // namespace
}  // namespace velmora
