// The Develop, Impose and Recruit buttons of the game window: a click trades at once, and the
// buttons follow the resources at their timer's next tick.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "play/gameplay_window.h"
#include "support/fake_platform.h"
#include "support/find_control.h"
#include "support/game_parts.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

// Each test starts from a Dictatorship at turn 5 with the game window already open on the model;
// the buttons keep their designed state until a test calls Tick.
class ActionTabsTest : public ::testing::Test, protected testing::GameParts {
 protected:
  ActionTabsTest() {
    GameplayState& state = model.State();
    //                Money Mat Food Pop Tech Ind Cul Hea Eco Hap
    state.Resources = {250, 100, 0, 30, 0, 0, 0, 50, 50, 50};
    state.Buildings = {0, 0, 0, 0, 0, 3};  // three laboratories: Technology 30
    state.PoliticalSystem = 0;             // Dictatorship
    state.Turn = 5;
    state.PlayerRealmlingName = "Velmark";
    window = std::make_unique<GameplayWindow>(model);
  }

  template <typename T>
  T* Find(const QString& name) {
    return testing::Find<T>(*window, name);
  }
  // The construction tick first, as it runs every millisecond, then the given timer.
  void Tick(GameTimer timer) {
    // This tick brings Technology from 0 to the laboratories' 30 before a check reads it.
    window->RunTimer(GameTimer::Construction);
    window->RunTimer(timer);
  }
  // Reads the model directly, so it sees a trade at once without any tick.
  double Resource(int index) { return model.State().Resource(index); }
  // The number the window shows, as against Resource, which reads the model.
  QString BoxText(int index) {
    return Find<QLineEdit>(QString("Resource_txt(%1)").arg(index))->text();
  }

  // Made in the constructor body once the state is set, and destroyed before the GameParts base,
  // so the model outlives the window.
  std::unique_ptr<GameplayWindow> window;
};

TEST_F(ActionTabsTest, DevelopTradesAndTheButtonFollowsTheResources) {
  auto* immigration = Find<QPushButton>("Develop3_btn");
  auto* party = Find<QPushButton>("Develop1_btn");
  EXPECT_TRUE(party->isEnabled());  // enabled as designed until the first check
  Tick(GameTimer::Timer2);
  EXPECT_TRUE(immigration->isEnabled());  // Money 250 and Technology 30 exactly
  EXPECT_FALSE(party->isEnabled());       // no Food

  QTest::mouseClick(immigration, Qt::LeftButton);
  // Immigration spends all 250 Money and adds 35 to the 30 Population; Technology is not spent.
  EXPECT_EQ(Resource(kMoney), 0);
  EXPECT_EQ(Resource(kPopulation), 65);
  EXPECT_EQ(Resource(kTechnology), 30);
  // The resource box updates at once, while the buttons wait for the next tick.
  EXPECT_EQ(BoxText(kMoney), "0");
  EXPECT_TRUE(immigration->isEnabled());  // until the next check
  Tick(GameTimer::Timer2);
  // Money 0 is short of the 250 immigration needs.
  EXPECT_FALSE(immigration->isEnabled());

  model.State().Resource(kMoney) = 150;
  model.State().Resource(kFood) = 200;
  Tick(GameTimer::Timer2);
  // Money 150 with Food 200 is enough for the party.
  EXPECT_TRUE(party->isEnabled());
}

TEST_F(ActionTabsTest, ImposeMarksTheSystemAndTheButtonsFollowTheResources) {
  auto* monarchy = Find<QPushButton>("Impose_btn(1)");
  auto* socialism = Find<QPushButton>("Impose_btn(4)");
  auto* dictatorship = Find<QPushButton>("Impose_btn(0)");
  Tick(GameTimer::Timer6);
  // The system in force cannot be imposed again.
  EXPECT_FALSE(dictatorship->isEnabled());
  EXPECT_TRUE(monarchy->isEnabled());
  EXPECT_TRUE(socialism->isEnabled());

  QTest::mouseClick(socialism, Qt::LeftButton);
  const GameplayState& state = model.State();
  EXPECT_EQ(state.PoliticalSystem, 4);
  // Socialism costs 100: 250 less 100 leaves 150.
  EXPECT_EQ(Resource(kMoney), 150);
  EXPECT_EQ(Find<QLineEdit>("Resource_txt(0)")->text(), "150");
  EXPECT_EQ(state.HappinessStatus.Condition, "Revolted");
  // The revolt lasts to turn 6, one past the current turn 5.
  EXPECT_EQ(state.HappinessStatus.EndTurn, 6);
  EXPECT_EQ(Find<QLabel>("Happiness_Status_lbl")->text(), "Revolted");
  EXPECT_EQ(Find<QLabel>("Label19(4)")->text(), "Socialism (current)");
  EXPECT_EQ(Find<QLabel>("Label19(0)")->text(), "Dictatorship");
  // Tag "1" marks the button of the system in force.
  EXPECT_EQ(socialism->property("Tag").toString(), "1");
  EXPECT_FALSE(socialism->isEnabled());
  EXPECT_TRUE(dictatorship->isEnabled());  // every other button, until the next check
  ASSERT_FALSE(state.Events.empty());
  EXPECT_EQ(state.Events.front().Title, "The country is now under the Socialism order.");

  // At 60 Money, Dictatorship and Monarchy stay affordable, but Republic at 100 does not.
  model.State().Resource(kMoney) = 60;
  Tick(GameTimer::Timer6);
  EXPECT_TRUE(dictatorship->isEnabled());
  EXPECT_TRUE(monarchy->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("Impose_btn(3)")->isEnabled());  // Republic costs 100
  EXPECT_FALSE(socialism->isEnabled());                           // current
}

TEST_F(ActionTabsTest, RecruitAddsARowAndTheButtonsFollowTheResources) {
  auto* squad = Find<QPushButton>("Recruit_btn(0)");
  auto* fortress = Find<QPushButton>("Recruit_btn(2)");
  Tick(GameTimer::Timer3);
  EXPECT_TRUE(squad->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("Recruit_btn(1)")->isEnabled());
  EXPECT_FALSE(fortress->isEnabled());                             // Population 35 needed
  EXPECT_FALSE(Find<QPushButton>("Recruit_btn(3)")->isEnabled());  // Materials 110 needed

  QTest::mouseClick(squad, Qt::LeftButton);
  // A squad costs 40 Materials and 20 Population: 100 falls to 60 and 30 falls to 10.
  EXPECT_EQ(Resource(kMaterials), 60);
  EXPECT_EQ(Resource(kPopulation), 10);
  auto* list = Find<QTreeWidget>("Units_lst");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Military Squad");
  EXPECT_EQ(list->topLevelItem(0)->text(1), "Waiting");
  EXPECT_EQ(list->topLevelItem(0)->text(2), "Velmark");
  EXPECT_EQ(Find<QLabel>("Units_count_lbl")->text(), "You have 1 units and/or squads");
  Tick(GameTimer::Timer3);
  // Population 10 is below the squad's 20.
  EXPECT_FALSE(squad->isEnabled());

  model.State().Resource(kMaterials) = 90;
  model.State().Resource(kPopulation) = 35;
  Tick(GameTimer::Timer3);
  // Population 35, the fortress's need, together with Materials 90, enables it.
  EXPECT_TRUE(fortress->isEnabled());
}

}  // namespace
}  // namespace velmora
