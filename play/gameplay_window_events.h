#pragma once
// The "Events and Scoreboard" tab of the game window: the events list, the scoreboard, the
// turn and clock boxes, the opened event's text and the message-writing area.
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "common/game_wide.h"
#include "play/events.h"
#include "play/gameplay_state.h"
#include "play/gameplay_window_parts.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QModelIndex;
class QPushButton;
class QTableView;
class QTreeWidget;

namespace velmora {

// Column headers and widths in twips of the two lists; a width of 0 keeps a column hidden.
struct ListColumn {
  const char* header;
  int twips;
};
inline constexpr ListColumn kEventColumns[] = {
    {"N\xC2\xB0 ID", 600}, {"Title", 1700}, {"Label", 1440},       {"Turn", 1440},
    {"Message_ID", 0},     {"Response", 0}, {"Transmitter", 1440}, {"Response_Event", 0}};
inline constexpr ListColumn kScoreColumns[] = {{"Realmling", 1440},
                                               {"Player name", 1440},
                                               {"Total points", 1440},
                                               {"Relation", 1440},
                                               {"Condition", 1440}};

class EventsTab : public QWidget {
  Q_OBJECT
 public:
  // With a panel of its own, or with the game window's panel (where the game start adds the
  // recipients).
  EventsTab(GameplayState& state, GameWide& game, QWidget* parent = nullptr);
  EventsTab(GameplayState& state, GameWide& game, EventsPanel& panel, QWidget* parent = nullptr);
  ~EventsTab() override;

  EventsPanel& Panel() { return *panel_; }
  // Redraws what changed since the last call: new events on top, rows read since, scoreboard
  // cells, the turn and the clock, the opened text, the buttons and the recipients.
  void Refresh();

 private:
  void Build();
  void RefreshEvents();
  // Takes the unread marks of the rows in view; true when they differ from those last taken.
  bool TakeMarksInView();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void RefreshScoreboard();
  void RefreshPanel();
  void OnEventClicked(const QModelIndex& index);

  GameplayState& state_;
  GameWide& game_;
  std::unique_ptr<EventsPanel> ownPanel_;
  EventsPanel* panel_;

  class EventRows;
  EventRows* eventRows_ = nullptr;
  QTableView* events_ = nullptr;
  QTreeWidget* scoreboard_ = nullptr;
  QLineEdit* turn_ = nullptr;
  QLineEdit* clock_ = nullptr;
  QPlainTextEdit* openMessage_ = nullptr;
  QPlainTextEdit* writtenMessage_ = nullptr;
  QComboBox* action_ = nullptr;
  QComboBox* recipient_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
  QPushButton* send_ = nullptr;
  std::vector<std::string> drawnRecipients_;
  // The unread marks of the rows in view as last painted, from row drawnFirst_ on.
  std::vector<char> drawnMarks_;
  int drawnFirst_ = -1;
  // What the other controls last showed, so that an unchanged value is not set again.
  using DrawnScoreRow = std::array<ShownText, std::size(kScoreColumns)>;
  std::vector<DrawnScoreRow> drawnScores_;
  std::optional<int32_t> shownTurn_;
  ShownText shownClock_;
  ShownText shownOpenMessage_;
  ShownText shownWrittenMessage_;
};

}  // namespace velmora
