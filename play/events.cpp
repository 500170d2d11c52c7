/*
 * Fills and reads a game's events list and scoreboard. AddEventMessage pushes new rows onto the
 * front of the list. OpenEvent reads one row by its position and sets the panel from it.
 * UpdateScoreboard copies points, esteem and condition from the player and the opponent slots into
 * scoreboard rows that already exist; it never adds rows.
 */
#include "play/events.h"

namespace velmora {

void SetCounselorMessages(GameWide& game) {
  game.CounselorMessages[1] = std::string(kCounselorDisease);
  game.CounselorMessages[2] = std::string(kCounselorTainted);
  game.CounselorMessages[3] = std::string(kCounselorRevolt);
  game.CounselorMessages[4] = std::string(kCounselorPoliticalRevolt);
  for (int i = 5; i <= 8; ++i) game.CounselorMessages[static_cast<std::size_t>(i)].clear();
}

void AddEventMessage(GameplayState& state, int16_t messageId, std::string_view title,
                     std::string_view label, std::string_view transmitter,
                     std::string_view response) {
  EventRow row;
  // The number follows the current size: with three rows already listed, the new one is numbered 4
  // and sits at index 0.
  row.ID = static_cast<int32_t>(state.Events.size()) + 1;
  row.Title = std::string(title);
  row.Label = std::string(label);
  row.Turn = state.Turn;
  row.Message_ID = messageId;
  row.Response = std::string(response);
  row.Transmitter = std::string(transmitter);
  row.Unread = true;  // Response_Event starts at "0" and nothing changes it
  state.Events.push_front(std::move(row));
}

void OpenEvent(GameplayState& state, const GameWide& game, int row, EventsPanel& panel) {
  // Cleared first, so an out-of-range row, or a Message_ID outside 1 to kCounselorMessageCount,
  // leaves the text empty.
  panel.OpenMessage.clear();
  if (row < 0 || row >= static_cast<int>(state.Events.size())) return;
  EventRow& event = state.Events[static_cast<std::size_t>(row)];
  if (event.Message_ID >= 1 && event.Message_ID <= kCounselorMessageCount) {
    panel.OpenMessage = game.CounselorMessages[static_cast<std::size_t>(event.Message_ID)];
  }
  event.Unread = false;
  // An offer not yet answered turns the buttons on, a plain message turns them off, and any
  // other row leaves them as they were.
  if (event.Response == "1" && event.Response_Event == "0") {
    panel.AnswerEnabled = true;
  } else if (event.Response == "0") {
    panel.AnswerEnabled = false;
  }
}

bool TakesPart(const IA_Player& slot) { return slot.Playing == 1 || slot.RealmlingID != 0; }

void UpdateScoreboard(GameplayState& state, const GameWide& game) {
  // Row 0 belongs to the player; an empty board is left untouched.
  if (state.Scoreboard.empty()) return;
  state.Scoreboard[0].TotalPoints = std::to_string(state.PlayerPoints);
  std::size_t row = 1;
  // Rows are filled only while they last. Slots that do not take part are skipped without using a
  // row, so if only slots 1 and 3 take part they fill rows 1 and 2.
  for (int k = 1; k <= kOpponentSlots && row < state.Scoreboard.size(); ++k) {
    const IA_Player& slot = *game.IaSlot(k);
    if (!TakesPart(slot)) continue;
    ScoreRow& score = state.Scoreboard[row++];
    score.TotalPoints = std::to_string(slot.Points);
    score.Relation = std::to_string(slot.Esteem);
    score.Condition = std::string(slot.Playing == 1 ? kConditionPlaying : kConditionDefeated);
  }
}

}  // namespace velmora
