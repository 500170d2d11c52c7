/*
 * Checks the political-system cards, the availability of the impose buttons, and what imposing a
 * system does to the game state and the following turns. PoliticalMarks derives one card per
 * system from the optional PoliticalSystem. ImposeAvailability sets the buttons from Money and
 * Technology, rounded, against each system's cost, and greys out the current system. ImposeSystem
 * sets the system, pays its money, starts a revolt until the next turn and records an event. The
 * last test uses TurnFixture to run EndTurn over that revolt.
 */
#include "play/political_systems.h"

#include <gtest/gtest.h>

#include "play/balance_sheet.h"
#include "play/turn.h"
#include "turn_fixture.h"

namespace velmora {
namespace {

// Without a political system no card is marked: each one shows its plain name, colour, border
// width 1, is enabled and has tag "0".
TEST(PoliticalMarks, NoneMarkedBeforeAGameStarts) {
  GameplayState state;
  auto marks = PoliticalMarks(state);
  // The card captions follow kPoliticalSystemNames, index for index.
  for (std::size_t i = 0; i < marks.size(); ++i) {
    EXPECT_EQ(marks[i].Caption, kPoliticalSystemNames[i]);
    EXPECT_EQ(marks[i].Colour, kPlainCardColour);
    EXPECT_EQ(marks[i].BorderWidth, 1);
    EXPECT_TRUE(marks[i].Enabled);
    EXPECT_EQ(marks[i].Tag, "0");
  }
}

// A marked card gets " (current)" after its name, the current colour, border width 3, is disabled
// and has tag "1".
TEST(PoliticalMarks, OnlyTheCurrentSystemIsMarked) {
  for (int current = 0; current < kPoliticalSystemCount; ++current) {
    GameplayState state;
    state.PoliticalSystem = current;
    auto marks = PoliticalMarks(state);
    for (int i = 0; i < kPoliticalSystemCount; ++i) {
      const PoliticalMark& mark = marks[static_cast<std::size_t>(i)];
      std::string name(kPoliticalSystemNames[static_cast<std::size_t>(i)]);
      if (i == current) {
        EXPECT_EQ(mark, (PoliticalMark{name + " (current)", kCurrentCardColour, 3, false, "1"}));
      } else {
        EXPECT_EQ(mark, (PoliticalMark{name, kPlainCardColour, 1, true, "0"})) << i;
      }
    }
  }
}

// An index past the last system is not range-checked into a mark, so no card carries the current
// tag.
TEST(PoliticalMarks, ASystemOutsideTheSixMarksNone) {
  GameplayState state;
  state.PoliticalSystem = 6;
  for (const PoliticalMark& mark : PoliticalMarks(state)) EXPECT_EQ(mark.Tag, "0");
}

// Republic is index 3. Its costs and bonus boxes here are the numbers that the Republic tests in
// this file and in points_test rely on.
TEST(PoliticalSystemCards, RepublicCostsAndBonuses) {
  EXPECT_EQ(kPoliticalCosts[3].Money, 100);
  EXPECT_EQ(kPoliticalCosts[3].Technology, 15);
  const auto& boxes = kPoliticalBonusBoxes[3];
  EXPECT_EQ(boxes[0].Resource, kMoney);
  EXPECT_EQ(boxes[0].Text, "-50");
  EXPECT_EQ(boxes[3].Resource, kFood);
  EXPECT_EQ(boxes[3].Text, "100");
}

// One availability case holds Money, Technology, the current system index and the six expected
// button states.
struct ImposeCase {
  const char* name;
  double money, technology;
  int current;
  ImposeButtons enabled;
};

TEST(ImposeAvailability, MoneyAndTechnologyAreThresholds) {
  // Money and Technology are rounded half to even before being compared with the costs. The 48.5
  // case reads 48, which is below the 50 that the two cheapest systems need, so nothing is
  // enabled.
  const ImposeCase cases[] = {
      {"money 100, technology 15 under Dictatorship",
       100,
       15,
       0,
       {false, true, true, true, false, false}},
      {"everything affordable under Republic", 150, 20, 3, {true, true, true, false, true, true}},
      {"money 49.5 reads 50", 49.5, 5, 5, {true, false, false, false, false, false}},
      {"money 50.5 reads 50", 50.5, 10, 5, {true, true, false, false, false, false}},
      {"money 48.5 reads 48", 48.5, 20, 5, {false, false, false, false, false, false}},
      {"technology 19.5 reads 20", 150, 19.5, 0, {false, true, true, true, true, true}},
      {"technology 14.5 reads 14", 150, 14.5, 0, {false, true, false, false, false, false}},
  };
  for (const ImposeCase& c : cases) {
    GameplayState state;
    state.Resource(kMoney) = c.money;
    state.Resource(kTechnology) = c.technology;
    state.PoliticalSystem = c.current;
    // The buttons start from kImposeButtonsAtStart, so every expected state has to be written by
    // ImposeAvailability.
    ImposeButtons buttons = kImposeButtonsAtStart;
    ImposeAvailability(state, buttons);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(buttons, c.enabled);
  }
}

// Without a current system none of the six is skipped. Money 50 and Technology 10 afford only the
// first two.
TEST(ImposeAvailability, BeforeAGameStartsAllSixAreChecked) {
  GameplayState state;
  state.Resource(kMoney) = 50;
  state.Resource(kTechnology) = 10;
  // All six buttons start false, yet the first two come out true, so ImposeAvailability sets each
  // button whether or not it was on before.
  ImposeButtons buttons{};
  ImposeAvailability(state, buttons);
  EXPECT_EQ(buttons, (ImposeButtons{true, true, false, false, false, false}));
}

// Money 100.5 rounds to 100 and Republic costs 100, which leaves exactly 0.
TEST(ImposeSystem, MarksPaysRevoltsAndTells) {
  GameplayState state;
  state.Turn = 5;
  state.PoliticalSystem = 0;
  state.Resource(kMoney) = 100.5;  // read as 100
  state.Resource(kTechnology) = 15;
  // Only the Republic button is on before the call. After it, every button but Republic's is on,
  // so the buttons are reset from the new current system and not from what is affordable.
  ImposeButtons buttons = {false, false, false, true, false, false};
  ImposeSystem(state, buttons, 3);
  EXPECT_EQ(state.PoliticalSystem, 3);
  EXPECT_EQ(buttons, (ImposeButtons{true, true, true, false, true, true}));
  EXPECT_EQ(state.Resource(kMoney), 0);
  // Technology is a threshold only and is never paid.
  EXPECT_EQ(state.Resource(kTechnology), 15);
  EXPECT_EQ(state.HappinessStatus.Condition, "Revolted");
  // The revolt ends on the turn after the one in which the system was imposed: 5 + 1 = 6.
  EXPECT_EQ(state.HappinessStatus.EndTurn, 6);
  ASSERT_EQ(state.Events.size(), 1u);
  const EventRow& row = state.Events[0];
  EXPECT_EQ(row.Message_ID, 4);
  EXPECT_EQ(row.Title, "The country is now under the Republic order.");
  EXPECT_EQ(row.Label, "Received");
  EXPECT_EQ(row.Transmitter, "Counselor");
  EXPECT_EQ(row.Response, "0");
  EXPECT_EQ(row.Turn, 5);
  EXPECT_EQ(PoliticalMarks(state)[3].Caption, "Republic (current)");
}

// ImposeSystem checks neither the buttons nor the money, so two systems can be imposed in the same
// turn and both are paid.
TEST(ImposeSystem, TwiceInOneTurnPaysTwiceAndKeepsTheEnd) {
  GameplayState state;
  state.Turn = 4;
  state.PoliticalSystem = 0;
  state.Resource(kMoney) = 120;
  state.HappinessStatus = {"Revolted", 6};  // a random revolt from turn 3
  ImposeButtons buttons{};
  ImposeSystem(state, buttons, 1);
  ImposeSystem(state, buttons, 5);
  // 120 minus the costs of systems 1 and 5 gives -80, so those two costs add up to 200.
  EXPECT_EQ(state.Resource(kMoney), -80);  // no test again; the construction tick mends it
  EXPECT_EQ(state.PoliticalSystem, 5);
  // Each imposition sets the revolt's end to Turn + 1 = 5, which replaces the 6 of the earlier
  // revolt.
  EXPECT_EQ(state.HappinessStatus.EndTurn, 5);
  ASSERT_EQ(state.Events.size(), 2u);
  EXPECT_EQ(state.Events[0].Title, "The country is now under the Communism order.");
  EXPECT_EQ(state.Events[1].Title, "The country is now under the Monarchy order.");
}

TEST(ImposeSystem, MoneyBeyondThe32BitRangeIsTakenAtItsEnd) {
  GameplayState state;
  state.Resource(kMoney) = 1e12;
  ImposeButtons buttons{};
  ImposeSystem(state, buttons, 0);
  // Money of 1e12 is first capped at the largest 32-bit integer, and then system 0's cost of 50 is
  // taken off.
  EXPECT_EQ(state.Resource(kMoney), 2147483647.0 - 50);
}

// Indexes outside 0 to 5 leave money, the system, the events and the buttons unchanged.
TEST(ImposeSystem, OutsideTheSixDoesNothing) {
  GameplayState state;
  state.Resource(kMoney) = 500;
  ImposeButtons buttons = kImposeButtonsAtStart;
  for (int system : {-1, 6}) ImposeSystem(state, buttons, system);
  EXPECT_EQ(state.Resource(kMoney), 500);
  EXPECT_FALSE(state.PoliticalSystem.has_value());
  EXPECT_TRUE(state.Events.empty());
  EXPECT_EQ(buttons, kImposeButtonsAtStart);
}

// The fixture provides state, sheet and context, which are shared across the EndTurn calls below.
class ImposeTurnTest : public testing::TurnFixture {};

TEST_F(ImposeTurnTest, TheRevoltCoversTwoEndTurns) {
  state.Turn = 5;
  state.PoliticalSystem = 0;
  state.Building(kFactory) = 3;
  ImposeButtons buttons{};
  ImposeSystem(state, buttons, 1);
  // A revolt imposed on turn 5 stops factory output while the sheets for turns 5 and 6 are
  // computed. It clears only when the turn-6 EndTurn runs.
  for (int turn = 5; turn <= 6; ++turn) {
    sheet = ComputeBalanceSheet(state);
    EXPECT_EQ(sheet.MaterialsProduction, 0) << turn;
    EXPECT_EQ(sheet.MoneyProduction, 0) << turn;
    EndTurn(state, sheet, context);
    EXPECT_EQ(state.HappinessStatus.Condition, turn == 5 ? "Revolted" : "Normal") << turn;
  }
  EXPECT_EQ(state.Turn, 7);
  // From turn 7 the same three factories produce again.
  EXPECT_GT(ComputeBalanceSheet(state).MaterialsProduction, 0);  // the factories work again
}

}  // namespace
}  // namespace velmora
