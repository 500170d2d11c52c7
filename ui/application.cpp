#include "ui/application.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>

#include "frontend/credits_window.h"
#include "frontend/menu_model.h"
#include "frontend/menu_window.h"
#include "frontend/options_window.h"
#include "play/gameplay_model.h"
#include "play/gameplay_window.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
// One lock per installation: a second copy started from the same program folder is refused.
QString LockPath(const QString& programFolder) {
  QByteArray hash = QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(),
                                             QCryptographicHash::Sha1)
                        .toHex()
                        .left(16);
  return QDir::tempPath() + "/velmora-" + QString::fromLatin1(hash) + ".lock";
}
}  // namespace

Application::Application(const QString& programFolder)
    : folder_(QDir(programFolder).absolutePath().toStdString()),
      platform_(std::make_unique<QtPlatform>(LockPath(programFolder))),
      chance_(std::make_unique<ClockChance>()) {
  menuModel_ = std::make_unique<MenuModel>(game_, folder_, *platform_, *this);
}

Application::~Application() = default;

bool Application::Start() {
  menuWindow_ = std::make_unique<MenuWindow>(*menuModel_);
  if (!menuModel_->Load()) return false;
  menuWindow_->Refresh();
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

void Application::RunCreator() {}
void Application::ShowSetup() {}
void Application::CloseSetup() {}
GameplayModel& Application::NewGame() {
  CloseGame();
  gameModel_ =
      std::make_unique<GameplayModel>(GameContext{game_, *platform_, *this, *chance_, folder_});
  gameWindow_ = std::make_unique<GameplayWindow>(*gameModel_);
  gameWindow_->Load();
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
  // Called from the window's own menu: the window and its game go once the click has returned.
  gameWindow_->StopTimers();
  gameWindow_->hide();
  GameplayWindow* window = gameWindow_.release();
  GameplayModel* model = gameModel_.release();
  connect(window, &QObject::destroyed, [model] { delete model; });
  window->deleteLater();
}
void Application::RunBattle() {}
void Application::RunGameResult() {}
void Application::ShowConsole() {}
void Application::HideConsole() {}

void Application::QuitProgram() {
  game_.GameInProgress = 0;
  QApplication::closeAllWindows();
  QApplication::quit();
}

}  // namespace velmora
