/*
 * Checks the event list and scoreboard helpers. AddEventMessage puts a new row at the front of
 * GameplayState::Events. OpenEvent shows a row's counselor text from GameWide and sets the answer
 * button; the fixture calls SetCounselorMessages first, because that fills the texts OpenEvent
 * reads. UpdateScoreboard rewrites the points, relation and condition columns from the opponent
 * slots.
 */
#include "play/events.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// IDs count the rows added so far (1, 2, 3), and each row keeps the Turn that was current when it
// was added, so the newest row holds ID 3 and turn 8. New rows start unread, with Response_Event
// "0".
TEST(Events, NewestFirstWithARunningNumber) {
  GameplayState state;
  state.Turn = 7;
  AddEventMessage(state, 1, "first", "Received", "Counselor", "0");
  AddEventMessage(state, 9, "second", "Received", "North", "1");
  state.Turn = 8;
  AddEventMessage(state, 13, "third", "Received", "East", "0");
  ASSERT_EQ(state.Events.size(), 3u);
  EXPECT_EQ(state.Events[0].Title, "third");
  EXPECT_EQ(state.Events[0].ID, 3);
  EXPECT_EQ(state.Events[0].Turn, 8);
  EXPECT_EQ(state.Events[1].ID, 2);
  EXPECT_EQ(state.Events[1].Transmitter, "North");
  EXPECT_EQ(state.Events[1].Response, "1");
  EXPECT_EQ(state.Events[2].ID, 1);
  EXPECT_EQ(state.Events[2].Turn, 7);
  for (const EventRow& row : state.Events) {
    EXPECT_TRUE(row.Unread);
    EXPECT_EQ(row.Response_Event, "0");
    EXPECT_EQ(row.Label, "Received");
  }
}

// After the constructor the rows are, newest first: index 0 is message 6 from North, index 1 is
// message 8 with response "1", and index 2 is message 1 from the counselor.
class OpenEventTest : public ::testing::Test {
 protected:
  OpenEventTest() {
    SetCounselorMessages(game);
    AddEventMessage(state, 1, "A disease has been declared", "Received", "Counselor", "0");
    AddEventMessage(state, 8, "North would like to give you a gift", "Received", "North", "1");
    AddEventMessage(state, 6, "North shows admiration", "Received", "North", "0");
  }
  GameWide game;
  GameplayState state;
  EventsPanel panel;
};

// OpenEvent takes a row index and shows CounselorMessages at that row's Message_ID. Message 1 is
// the disease text, and message 6 is one of the emptied entries. Opening marks only that row as
// read and never marks it unread again.
TEST_F(OpenEventTest, ShowsTheLongTextAndMarksTheRowRead) {
  OpenEvent(state, game, 2, panel);
  EXPECT_EQ(panel.OpenMessage, kCounselorDisease);
  EXPECT_FALSE(state.Events[2].Unread);
  EXPECT_TRUE(state.Events[0].Unread);

  OpenEvent(state, game, 0, panel);  // an opponent's event has no long text
  EXPECT_EQ(panel.OpenMessage, "");
  EXPECT_FALSE(state.Events[0].Unread);

  OpenEvent(state, game, 2, panel);  // read stays read
  EXPECT_FALSE(state.Events[2].Unread);
}

// The table fits this rule: response "1" with Response_Event "0" turns the button on, response "0"
// turns it off, and any other pair leaves it as it was. For example, "1" with "1" keeps both true
// and false unchanged.
TEST_F(OpenEventTest, AnswerButtonsFollowTheResponse) {
  struct Case {
    bool before;
    const char* response;
    const char* responseEvent;
    bool after;
  };
  const Case cases[] = {
      {false, "1", "0", true},  {true, "1", "0", true},   {true, "0", "0", false},
      {false, "0", "0", false}, {true, "1", "1", true},   {false, "1", "1", false},
      {true, "", "0", true},    {false, "2", "0", false}, {true, "0", "1", false},
  };
  for (const Case& c : cases) {
    state.Events[1].Response = c.response;
    state.Events[1].Response_Event = c.responseEvent;
    panel.AnswerEnabled = c.before;
    OpenEvent(state, game, 1, panel);
    EXPECT_EQ(panel.AnswerEnabled, c.after)
        << c.before << " '" << c.response << "' '" << c.responseEvent << "'";
  }
}

// Each of these Message_IDs replaces the "old" text with empty text. Row indexes 3 and -1 lie
// outside the three rows and are handled without failing.
TEST_F(OpenEventTest, AnUnknownMessageShowsNothing) {
  panel.OpenMessage = "old";
  for (int16_t id : {int16_t{0}, int16_t{51}, int16_t{-3}, int16_t{20}}) {
    state.Events[0].Message_ID = id;
    OpenEvent(state, game, 0, panel);
    EXPECT_EQ(panel.OpenMessage, "") << id;
  }
  OpenEvent(state, game, 3, panel);  // no such row
  OpenEvent(state, game, -1, panel);
  EXPECT_EQ(panel.OpenMessage, "");
}

// Entries 1 to 4 get the counselor texts, entries 5 to 8 are cleared, and entry 9 is not touched.
TEST(CounselorMessages, FirstFourAreTheCounselorsTheNextFourEmpty) {
  GameWide game;
  for (auto& text : game.CounselorMessages) text = "left over";
  SetCounselorMessages(game);
  EXPECT_EQ(game.CounselorMessages[1],
            "Since the government deprotected the national healthcare, a Disease has been "
            "declared and during 3 turns the population will suffer and it's going to be "
            "reduced.");
  EXPECT_EQ(game.CounselorMessages[2],
            "The massive pollution produced by the factories from the realmling are ruining the "
            "bio-environment and affecting people's health. Smog will affect for 3 turns.");
  EXPECT_EQ(game.CounselorMessages[3],
            "Society is totally discontented because of the last actions taken by the "
            "government. During the next 3 turns, factories production is completely nule.");
  EXPECT_EQ(game.CounselorMessages[4],
            "Due to the political system imposed, a revolution started and factories won't "
            "produce anything during 2 turns.");
  for (int i = 5; i <= 8; ++i) EXPECT_EQ(game.CounselorMessages[static_cast<std::size_t>(i)], "");
  EXPECT_EQ(game.CounselorMessages[9], "left over");
}

// Row 0 of the scoreboard belongs to the player, and each Opponent call sets up one IA slot and
// appends its row.
class ScoreboardTest : public ::testing::Test {
 protected:
  ScoreboardTest() { state.Scoreboard.push_back({"Home", "Player1", "0", "-", "Playing"}); }
  void Opponent(int slot, int16_t points, int16_t esteem) {
    IA_Player& ia = game.IA[static_cast<std::size_t>(slot)];
    ia.RealmlingID = static_cast<int16_t>(100 + slot);
    ia.RealmlingName = "Slot" + std::to_string(slot);
    ia.Playing = 1;
    ia.Points = points;
    ia.Esteem = esteem;
    state.Scoreboard.push_back({ia.RealmlingName, "p", "0", "0", "Playing"});
  }
  GameWide game;
  GameplayState state;
};

// Row 0 takes PlayerPoints and keeps "-" as its relation. The next rows take the set-up slots in
// slot order, 1 then 3, with their points and Esteem written as text.
TEST_F(ScoreboardTest, RowsFollowTheTakingPartSlotsInOrder) {
  Opponent(1, 250, 64);
  Opponent(3, 410, 12);
  state.PlayerPoints = 333;
  UpdateScoreboard(state, game);
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "333");
  EXPECT_EQ(state.Scoreboard[0].Relation, "-");
  EXPECT_EQ(state.Scoreboard[0].Condition, "Playing");
  EXPECT_EQ(state.Scoreboard[1].Realmling, "Slot1");
  EXPECT_EQ(state.Scoreboard[1].TotalPoints, "250");
  EXPECT_EQ(state.Scoreboard[1].Relation, "64");
  EXPECT_EQ(state.Scoreboard[2].Realmling, "Slot3");
  EXPECT_EQ(state.Scoreboard[2].TotalPoints, "410");
  EXPECT_EQ(state.Scoreboard[2].Relation, "12");
}

// Slot 2 with Playing set to 0 keeps row 1 and shows Defeated, so slot 6 still lands in row 2.
TEST_F(ScoreboardTest, ADefeatedOpponentKeepsItsRow) {
  Opponent(2, 100, 40);
  Opponent(6, 200, 50);
  game.IA[2].Playing = 0;
  UpdateScoreboard(state, game);
  EXPECT_EQ(state.Scoreboard[1].Condition, "Defeated");
  EXPECT_EQ(state.Scoreboard[2].Realmling, "Slot6");
  EXPECT_EQ(state.Scoreboard[2].TotalPoints, "200");
  EXPECT_EQ(state.Scoreboard[2].Condition, "Playing");
}

// Rows beyond the set-up slots keep their text, and an empty scoreboard stays empty.
TEST_F(ScoreboardTest, OnlyThePlayerRowWithoutOpponentsAndSpareRowsKeepTheirValues) {
  state.PlayerPoints = 17;
  state.Scoreboard.push_back({"Ghost", "g", "5", "6", "Playing"});
  UpdateScoreboard(state, game);
  EXPECT_EQ(state.Scoreboard[0].TotalPoints, "17");
  EXPECT_EQ(state.Scoreboard[1].TotalPoints, "5");
  EXPECT_EQ(state.Scoreboard[1].Relation, "6");

  GameplayState empty;
  UpdateScoreboard(empty, game);  // no rows at all: nothing to write
  EXPECT_TRUE(empty.Scoreboard.empty());
}

}  // namespace
}  // namespace velmora
