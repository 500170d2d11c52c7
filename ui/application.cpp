/*
 * Builds the program's windows and acts as the navigator that the models call to move between
 * them. The constructor turns the program folder into an absolute path, makes the platform with a
 * lock path taken from that folder, and makes the menu model. ShowMenu and HideMenu do nothing
 * until Start has made the menu window. The setup window is made afresh on each ShowSetup and
 * removed through CloseSetup, and the guarded pointer makes Setup return null once it is gone.
 */
#include "ui/application.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>

#include "frontend/credits_window.h"
#include "frontend/menu_model.h"
#include "frontend/menu_window.h"
#include "frontend/options_window.h"
#include "setup/setup_window.h"
#include "ui/widgets.h"

namespace velmora {

namespace {
// One lock per installation: a second copy started from the same program folder is refused.
QString LockPath(const QString& programFolder) {
  // The absolute path is hashed, so any relative path to the same folder gives the same lock name;
  // 16 hex characters of the SHA-1 keep the name short.
  QByteArray hash = QCryptographicHash::hash(QDir(programFolder).absolutePath().toUtf8(),
                                             QCryptographicHash::Sha1)
                        .toHex()
                        .left(16);
  return QDir::tempPath() + "/velmora-" + QString::fromLatin1(hash) + ".lock";
}
}  // namespace

Application::Application(const QString& programFolder)
    : folder_(QDir(programFolder).absolutePath().toStdString()),
      platform_(std::make_unique<QtPlatform>(LockPath(programFolder))) {
  menuModel_ = std::make_unique<MenuModel>(game_, folder_, *platform_, *this);
}

// ShowSetup makes the setup window without a parent, so it is deleted here; the guarded pointer is
// null if the window is already gone, and deleting null does nothing.
Application::~Application() { delete setupWindow_.data(); }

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
SetupWindow* Application::Setup() { return setupWindow_.data(); }

// The setup window is made afresh each time: its Load reads the realmling files and profiles.
void Application::ShowSetup() {
  // Closing first means a second ShowSetup never leaves two setup windows alive.
  CloseSetup();
  auto model = std::make_unique<SelectrealmlingModel>(game_, folder_, *platform_, *this);
  setupWindow_ = new SetupWindow(std::move(model));
  CentreOnScreen(setupWindow_.data());
  setupWindow_->show();
}

// Closing from its own button: the window goes once the click has finished with it.
void Application::CloseSetup() {
  if (!setupWindow_) return;
  SetupWindow* window = setupWindow_.data();
  // Clearing the pointer first makes Setup return null at once, while deleteLater frees the window
  // only after the event loop has finished the click that closed it.
  setupWindow_.clear();
  window->hide();
  window->deleteLater();
}
void Application::ShowGame() {}
void Application::CloseGame() {}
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
