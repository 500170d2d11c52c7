#pragma once
// The running program: the game-wide records, the platform and the windows, and the way the
// windows reach each other.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "common/chance.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/navigator.h"
#include "ui/qt_platform.h"

namespace velmora {

class MenuModel;
class MenuWindow;
class ConsoleModel;
class ConsoleWindow;
struct GameplayState;
class GameplayModel;
class GameplayWindow;
class SetupWindow;

class Application : public QObject, public Navigator {
  Q_OBJECT
 public:
  explicit Application(const QString& programFolder);
  // With another platform, for tests that drive the whole program.
  Application(const QString& programFolder, std::unique_ptr<Platform> platform);
  ~Application() override;

  // Runs the menu's start-up and shows it; false when this copy must end at once.
  bool Start();

  GameWide& Game() { return game_; }
  const DataFolder& Folder() const { return folder_; }
  Platform& GetPlatform() { return *platform_; }
  MenuWindow* Menu() { return menuWindow_.get(); }
  GameplayWindow* GameWindow() { return gameWindow_.get(); }
  Chance& GetChance() { return *chance_; }

  // A new game window with a fresh game, loaded but not shown yet: the game start fills its
  // state, then ShowGame shows it. An earlier game window is closed first.
  GameplayModel& NewGame();
  GameplayModel* Gameplay() { return gameModel_.get(); }
  SetupWindow* Setup();  // null while it is closed

  void ShowMenu() override;
  void HideMenu() override;
  void PlayMenuMusic() override;
  void StopMenuMusic() override;
  void RunOptions() override;
  void RunCredits() override;
  void RunCreator() override;
  void ShowSetup() override;
  void CloseSetup() override;
  void ShowGame() override;
  void CloseGame() override;
  void RunBattle() override;
  void RunGameResult() override;
  void ShowConsole() override;
  void HideConsole() override;
  void QuitProgram() override;

  // "Start!" in the setup window: a new game from its choices.
  void StartFromSetup();

  // The console lives for the whole run: made hidden, with its start line, by the first game
  // window (call this when the game window is created), then only shown and hidden.
  void EnsureConsole();
  ConsoleWindow* Console() { return consoleWindow_.get(); }
  // What the result screen reads: the game window's state (its scoreboard and the chosen
  // result) and its LeaveGame. The game window sets it when made and clears it when closed.
  void SetGameResultSource(const GameplayState* state, std::function<void()> leaveGame);

 private:
  GameWide game_;
  DataFolder folder_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<MenuModel> menuModel_;
  std::unique_ptr<MenuWindow> menuWindow_;
  std::unique_ptr<ConsoleModel> consoleModel_;
  std::unique_ptr<ConsoleWindow> consoleWindow_;
  const GameplayState* resultState_ = nullptr;
  std::function<void()> resultLeaveGame_;
  std::unique_ptr<Chance> chance_;
  std::unique_ptr<GameplayModel> gameModel_;
  std::unique_ptr<GameplayWindow> gameWindow_;
  QPointer<SetupWindow> setupWindow_;
};

}  // namespace velmora
