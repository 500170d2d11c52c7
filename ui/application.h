#pragma once
// The running program: the game-wide records, the platform and the windows, and the way the
// windows reach each other.
#include <QObject>
#include <QPointer>
#include <memory>

#include "common/data_folder.h"
#include "common/game_wide.h"
#include "ui/navigator.h"
#include "ui/qt_platform.h"

namespace velmora {

class MenuModel;
class MenuWindow;
class SetupWindow;

class Application : public QObject, public Navigator {
  Q_OBJECT
 public:
  explicit Application(const QString& programFolder);
  ~Application() override;

  // Runs the menu's start-up and shows it; false when this copy must end at once.
  bool Start();

  GameWide& Game() { return game_; }
  const DataFolder& Folder() const { return folder_; }
  Platform& Os() { return *platform_; }
  MenuWindow* Menu() { return menuWindow_.get(); }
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

 private:
  GameWide game_;
  DataFolder folder_;
  std::unique_ptr<QtPlatform> platform_;
  std::unique_ptr<MenuModel> menuModel_;
  std::unique_ptr<MenuWindow> menuWindow_;
  QPointer<SetupWindow> setupWindow_;
};

}  // namespace velmora
