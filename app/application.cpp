#include "app/application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "creator/creator_window.h"
#include "frontend/credits_window.h"
#include "frontend/menu_model.h"
#include "frontend/menu_window.h"
#include "frontend/options_window.h"
#include "play/battle_window.h"
#include "play/console_window.h"
#include "play/game_over_window.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "setup/setup_start_source.h"
#include "setup/setup_window.h"
#include "ui/widgets.h"

namespace velmora {

Application::Application(const QString& programFolder)
    : Application(programFolder, std::make_unique<QtPlatform>(programFolder)) {}

Application::Application(const QString& programFolder, std::unique_ptr<Platform> platform)
    : folder_(QDir(programFolder).absolutePath().toStdString()),
      platform_(std::move(platform)),
      chance_(std::make_unique<ClockChance>()) {
  menuModel_ = std::make_unique<MenuModel>(game_, folder_, *platform_, *this);
}

Application::~Application() { delete setupWindow_.data(); }

bool Application::Start() {
  // The menu's controls are built after its start-up steps, so the edition notice, the first
  // window a player sees, does not wait for them.
  if (!menuModel_->Load()) return false;
  // The program's icon is set once the notice has gone: decoding the big picture would hold
  // up the notice, which does without it.
  QApplication::setWindowIcon(QIcon(":/app/icon.png"));
  menuWindow_ = std::make_unique<MenuWindow>(*menuModel_);
  CentreOnScreen(menuWindow_.get());
  menuWindow_->show();
  return true;
}

void Application::ShowMenu() {
  if (!menuWindow_) return;
  CentreOnScreen(menuWindow_.get());
  menuWindow_->show();
  menuWindow_->raise();
  menuWindow_->activateWindow();
}

void Application::HideMenu() {
  if (menuWindow_) menuWindow_->hide();
}

void Application::PlayMenuMusic() { menuModel_->PlayMusic(); }
void Application::StopMenuMusic() { menuModel_->StopMusic(); }

void Application::RunOptions() {
  OptionsWindow window(folder_, *platform_, QApplication::activeWindow());
  CentreOnScreen(&window);
  window.exec();
}

void Application::RunCredits() {
  CreditsWindow window(*platform_, QApplication::activeWindow());
  CentreOnScreen(&window);
  window.exec();
}

void Application::RunCreator() {
  CreatorWindow window(folder_, *platform_, QApplication::activeWindow());
  CentreOnScreen(&window);
  window.exec();
}
SetupWindow* Application::Setup() { return setupWindow_.data(); }

// The setup window is made afresh each time: its Load reads the realmling files and profiles.
void Application::ShowSetup() {
  CloseSetup();
  auto model = std::make_unique<SelectrealmlingModel>(game_, folder_, *platform_, *this);
  setupWindow_ = new SetupWindow(std::move(model));
  setupWindow_->onStart = [this] { StartFromSetup(); };
  CentreOnScreen(setupWindow_.data());
  setupWindow_->show();
}

// Closing from its own button: the window goes once the click has finished with it.
void Application::CloseSetup() {
  if (!setupWindow_) return;
  SetupWindow* window = setupWindow_.data();
  setupWindow_.clear();
  window->hide();
  window->deleteLater();
}

GameplayModel& Application::NewGame() {
  CloseGame();
  gameModel_ =
      std::make_unique<GameplayModel>(GameContext{game_, *platform_, *this, *chance_, folder_});
  gameWindow_ = std::make_unique<GameplayWindow>(*gameModel_);
  gameWindow_->Load();
  // The console lives for the whole run; the first game window of the run creates it.
  EnsureConsole();
  GameplayModel* model = gameModel_.get();
  SetGameResultSource(&model->State(), [model] { model->LeaveGame(); });
  connect(gameWindow_.get(), &GameplayWindow::gameOver, this, &Application::CloseGame);
  return *gameModel_;
}

void Application::ShowGame() {
  if (!gameWindow_) return;
  gameWindow_->Refresh();
  CentreOnScreen(gameWindow_.get());
  gameWindow_->show();
  gameWindow_->raise();
  gameWindow_->activateWindow();
}

void Application::CloseGame() {
  if (!gameWindow_) return;
  SetGameResultSource(nullptr, {});
  // Called from the window's own menu or its End Turn, whose handler is still running: the window
  // and its game go once the click has returned.
  gameWindow_->StopTimers();
  gameWindow_->hide();
  // The result screen leaves the game from inside End Turn, which still reads its game once the
  // screen has closed: the window and its game stay until End Turn says the game is over.
  if (gameModel_->EndingTurn()) return;
  GameplayWindow* window = gameWindow_.release();
  GameplayModel* model = gameModel_.release();
  connect(window, &QObject::destroyed, [model] { delete model; });
  window->deleteLater();
}
void Application::StartFromSetup() {
  SetupWindow* window = setupWindow_.data();
  if (window == nullptr) return;
  SetupStartSource source(window->Model());
  StartGame(source, game_, *chance_, folder_, *this, [this] {
    GameplayModel& model = NewGame();
    return StartTarget{model.State(), model.Extras()};
  });
  if (gameWindow_) gameWindow_->ShowStartExtras();
}

// The battle reads the game window's game, the same one the result screen reads; it writes back
// only the invader's announcement.
void Application::RunBattle() {
  if (resultState_ == nullptr) return;
  BattleModel model(game_, *resultState_, *chance_, folder_);
  BattleWindow window(model, gameWindow_.get());
  CentreOnScreen(&window);
  window.exec();
}

void Application::SetGameResultSource(const GameplayState* state, std::function<void()> leaveGame) {
  resultState_ = state;
  resultLeaveGame_ = std::move(leaveGame);
}

void Application::RunGameResult() {
  std::function<void()> leaveGame = resultLeaveGame_;
  if (!leaveGame) {
    // No game window told us how to leave: end the game the plain way.
    leaveGame = [this] {
      game_.GameInProgress = 0;
      HideConsole();
      CloseGame();
      ShowMenu();
      PlayMenuMusic();
    };
  }
  GameOverModel model(folder_, *platform_, std::move(leaveGame));
  model.Load(resultState_ != nullptr ? resultState_->Scoreboard : std::vector<ScoreRow>{});
  if (resultState_ != nullptr) model.SetResult(resultState_->Result);
  // No parent: the game window closes while this screen is still running.
  GameOverWindow window(model);
  CentreOnScreen(&window);
  window.exec();
}

void Application::EnsureConsole() {
  if (consoleWindow_) return;
  consoleModel_ = std::make_unique<ConsoleModel>(game_, *platform_);
  consoleModel_->Load();
  consoleWindow_ = std::make_unique<ConsoleWindow>(*consoleModel_);
  CentreOnScreen(consoleWindow_.get());
}

void Application::ShowConsole() {
  EnsureConsole();
  consoleModel_->Show();
  consoleWindow_->Refresh();
  consoleWindow_->raise();
  consoleWindow_->activateWindow();
}

void Application::HideConsole() {
  if (!consoleWindow_) return;
  consoleModel_->Hide();
  consoleWindow_->Refresh();
}

void Application::QuitProgram() {
  game_.GameInProgress = 0;
  QApplication::closeAllWindows();
  QApplication::quit();
}

}  // namespace velmora
