// Realmling files written by hand with values no realmling tool would write: the game starts
// with them as the player and as opponents, and a few turns run, without a crash.
#include <gtest/gtest.h>

#include "play/balance_sheet.h"
#include "play/construction.h"
#include "play/events.h"
#include "play/turn.h"
#include "setup/setup_start_source.h"
#include "support/fake_platform.h"
#include "support/realmling_files.h"
#include "support/recording_navigator.h"
#include "support/scripted_chance.h"

namespace velmora {
namespace {

using namespace velmora::testing;

TEST(HostileRealmlingFiles, StartAndPlayWithoutACrash) {
  TempFolder temp;
  // Three sets of overrides, each laid over an ordinary Europe realmling's keys. They hold numbers
  // past the int range, "1e999", "nan", negatives, non-numbers, ids no list holds, an empty value
  // and a link-like value.
  const std::map<std::string, std::string> odd[] = {
      {{"Money", "99999999999"},
       {"Technology", "1e999"},
       {"Industry", "-40"},
       {"Culture", "abc"},
       {"Military", "2147483647"},
       {"Location_X", "-99999"},
       {"Location_Y", "nan"},
       {"Political_System_ID", "77"},
       {"Religion_ID", "x"},
       {"Economic_Block_ID", "999"}},
      {{"Money", "-2147483648"},
       {"Population", "2147483647"},
       {"Food", "2147483647"},
       {"Health", "32767"},
       {"Happiness", "-32768"},
       {"Farms", "9999999"},
       {"Hospitals", "-3"},
       {"State_Residence", "7"},
       {"Facebook_Page", "file:///etc/passwd"}},
      {{"Map_Text", "Europe"}, {"Ecology", "100.5"}, {"Industry", "2.5"}, {"Technology", ""}},
  };
  int n = 0;
  for (const auto& overrides : odd) {
    // The pre-increment makes the first name "Odd1", and the file name below reuses the same n.
    auto keys = RealmlingKeys("Odd" + std::to_string(++n), "Europe");
    for (const auto& [key, value] : overrides) keys[key] = value;
    WriteRealmlingFile(temp, "Odd" + std::to_string(n), keys);
  }
  DataFolder folder(temp.Path());
  GameWide game;
  FakePlatform platform;
  RecordingNavigator navigator;
  SelectrealmlingModel setup(game, folder, platform, navigator);
  setup.Load();
  // 195 built-in rows plus the three files make 198, so the odd realmlings carry list ids 196 to
  // 198, the ids the loop below looks for.
  ASSERT_EQ(setup.Catalogue().RowCount(), 198);

  ClockChance chance;
  // Each odd realmling is started as the player on the Europe map and on World, one game per pair.
  for (int player = 196; player <= 198; ++player) {
    for (int map : {kEurope, kWorld}) {
      setup.SelectMap(map);
      const auto& rows = setup.Realmlings().rows;
      for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows are matched by list id, because the map filter renumbers the rows.
        if (rows[r].Cell(kListId) == std::to_string(player))
          setup.ClickRealmling(static_cast<int>(r));
      }
      // Ticks every opponent row the map offers: five on World and seven on a region map.
      for (int row = 0; row < static_cast<int>(setup.opponents.size()); ++row) {
        setup.SetPlayerTicked(row, true);
      }
      SetupStartSource source(setup);
      GameplayState state;
      StartExtras extras;
      // StartGame fills state and extras through the references the callback returns.
      StartGame(source, game, chance, folder, navigator, [&] {
        return StartTarget{state, extras};
      });
      GameContext context{game, platform, navigator, chance, folder};
      SetCounselorMessages(game);
      game.GameInProgress = 1;
      game.VictoryType = kNoVictory;
      ConstructionButtons buttons;
      for (int turn = 0; turn < 5; ++turn) {
        // Each of the five turns runs three attribute derivations, then EndTurn, the scoreboard
        // and Timer4.
        for (int tick = 0; tick < 3; ++tick) DeriveBuildingAttributes(state, buttons);
        EndTurn(state, ComputeBalanceSheet(state), context);
        UpdateScoreboard(state, game);
        Timer4(game);
      }
      // Whatever the military value, the units after five turns stay within kMaxStartingSquads.
      EXPECT_LE(state.Units.size(), static_cast<std::size_t>(kMaxStartingSquads));
      // Every resource from kTechnology to kHappiness must stay within 0 to 100, even when the
      // file gave "1e999", "-40", "abc" or "100.5".
      for (int i = kTechnology; i <= kHappiness; ++i) {
        DeriveBuildingAttributes(state, buttons);
        EXPECT_GE(state.Resource(i), 0);
        EXPECT_LE(state.Resource(i), 100);
      }
    }
  }
  // No odd value, the link-like one included, may lead the game to open a link.
  EXPECT_TRUE(platform.openedLinks.empty());
}

}  // namespace
}  // namespace velmora
