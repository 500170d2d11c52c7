/*
 * Drives the end screen. Load starts the end song and copies each scoreboard row into positions.
 * SetResult takes the result line and picture. ClickMenu marks the screen closed, closes it, stops
 * the song and then leaves the game.
 */
#include "play/game_over_model.h"

namespace velmora {

GameOverModel::GameOverModel(const DataFolder& folder, Platform& platform,
                             std::function<void()> leaveGame)
    : folder_(folder), platform_(platform), leaveGame_(std::move(leaveGame)) {}

void GameOverModel::Load(const std::vector<ScoreRow>& scoreboard) {
  platform_.PlayMedia(MediaChannel::EndSong, folder_.Path(kEndSongFile), false);
  positions.clear();
  for (const ScoreRow& row : scoreboard) {
    positions.push_back({row.Realmling, row.PlayerName, row.TotalPoints, row.Relation});
  }
}

void GameOverModel::SetResult(const GameResultChoice& result) {
  resultLine = result.ResultLine;
  picture = result.Picture;
}

void GameOverModel::ClickMenu() {
  closed = true;
  // Both callbacks are optional; an empty one is skipped.
  if (closeScreen) closeScreen();
  // The song goes with the screen, before leaving the game starts the menu music again.
  platform_.StopMedia(MediaChannel::EndSong);
  if (leaveGame_) leaveGame_();
}

}  // namespace velmora
