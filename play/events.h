#pragma once
// The events list and the scoreboard of a game: adding an event, opening one, the scoreboard
// refresh at End Turn, the counselor's long texts and the message-writing area's fixed entries.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_wide.h"
#include "play/gameplay_state.h"

namespace velmora {

// The counselor's long texts, entries 1 to 4 of CounselorMessages, word for word as the
// counselor has always written them.
inline constexpr std::string_view kCounselorDisease =
    "Since the government deprotected the national healthcare, a Disease has been declared and "
    "during 3 turns the population will suffer and it's going to be reduced.";
inline constexpr std::string_view kCounselorTainted =
    "The massive pollution produced by the factories from the realmling are ruining the "
    "bio-environment and affecting people's health. Smog will affect for 3 turns.";
inline constexpr std::string_view kCounselorRevolt =
    "Society is totally discontented because of the last actions taken by the government. "
    "During the next 3 turns, factories production is completely nule.";
inline constexpr std::string_view kCounselorPoliticalRevolt =
    "Due to the political system imposed, a revolution started and factories won't produce "
    "anything during 2 turns.";

// Entries 1 to 4 get the counselor's texts, 5 to 8 become empty; the rest is left alone.
void SetCounselorMessages(GameWide& game);

// The twelve entries of the action list of the message-writing area.
inline constexpr std::array<std::string_view, 12> kMessageActions = {
    "Show recognition",         "Show admiration",     "Show contempt",   "Give a Money present",
    "Give a Materials present", "Give a Food present", "Claim a tribute", "Ask for Alliance",
    "Ask for Trading",          "Declare Neutrality",  "Declare War",     "End Trading business!"};

inline constexpr std::string_view kEventLabelReceived = "Received";
inline constexpr std::string_view kCounselor = "Counselor";
inline constexpr std::string_view kPlayerRelation = "-";
inline constexpr std::string_view kConditionPlaying = "Playing";
inline constexpr std::string_view kConditionDefeated = "Defeated";

// Puts a new unread event on top of the list, numbered after the rows already there and dated
// with the current turn.
void AddEventMessage(GameplayState& state, int16_t messageId, std::string_view title,
                     std::string_view label, std::string_view transmitter,
                     std::string_view response);

// What the tab shows besides the two lists: the opened event's text, the answer buttons and
// the message being written. The recipients are the opponents' realmling names, added by the
// game start.
struct EventsPanel {
  std::string OpenMessage;     // Message_txt(0)
  bool AnswerEnabled = false;  // "Accept" and "Decline" go together; off when the tab is made
  int Action = 0;              // MessageAction_cmb(0): "Show recognition" selected at the start
  std::vector<std::string> Recipients;  // MessageAction_cmb(1)
  int Recipient = -1;                   // nothing selected until the player picks one
  std::string WrittenMessage;           // Message_txt(1)
};

// A click on row `row` (0 is the top) of the events list: its long text, read from now on, and
// the answer buttons on for an open offer, off for a plain message.
void OpenEvent(GameplayState& state, const GameWide& game, int row, EventsPanel& panel);

// "Send", "Accept" and "Decline": no message leaves and no offer is answered.
inline void ClickSend(EventsPanel&) {}
inline void ClickAccept(EventsPanel&) {}
inline void ClickDecline(EventsPanel&) {}

// A slot took part in this game when the game start set it up: it plays, or it still carries
// the realmling it was given (a defeated opponent keeps its row).
bool TakesPart(const IA_Player& slot);

// The End Turn refresh: the player's points on row 1, then each taking-part slot's points,
// esteem and condition on the rows after it, in slot order.
void UpdateScoreboard(GameplayState& state, const GameWide& game);

}  // namespace velmora
