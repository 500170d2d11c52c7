#pragma once
// The result screen: the end-of-game song, the result line and picture chosen by the victory
// check, the final standings copied from the scoreboard, and the one way out.
#include <functional>
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "common/platform.h"
#include "play/gameplay_state.h"

namespace velmora {

inline constexpr std::string_view kEndSongFile = "sound/Victory.mp3";

// One row of Positions_lst: the scoreboard's first four columns.
struct StandingRow {
  std::string Realmling;
  std::string PlayerName;
  std::string TotalPoints;
  std::string Relation;
};

class GameOverModel {
 public:
  // `leaveGame` is the game window's LeaveGame.
  GameOverModel(const DataFolder& folder, Platform& platform, std::function<void()> leaveGame);

  // The screen's creation: the song once, then the standings as the scoreboard stands now.
  void Load(const std::vector<ScoreRow>& scoreboard);
  void SetResult(const GameResultChoice& result);
  void ClickExport() {}  // "Export table" exports nothing
  // "Back to menu": the screen closes and its song stops, then the game is left.
  void ClickMenu();

  std::function<void()> closeScreen;  // set by the view
  std::string resultLine;             // Result_lbl
  int picture = 0;                    // 1 victory, 2 defeat, 0 none
  std::vector<StandingRow> positions;
  bool closed = false;

 private:
  const DataFolder& folder_;
  Platform& platform_;
  std::function<void()> leaveGame_;
};

}  // namespace velmora
