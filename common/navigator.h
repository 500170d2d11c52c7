#pragma once
// How a model asks for another window: shown, hidden, closed or run modally. Toolkit-free
// (header only); the application implements it with the real windows, tests with a recorder.
// Every operation does nothing by default, so a fake overrides only what it watches.
namespace velmora {

class Navigator {
 public:
  virtual ~Navigator() = default;

  // Main menu.
  virtual void ShowMenu() {}
  virtual void HideMenu() {}
  virtual void PlayMenuMusic() {}  // from the start, looping
  virtual void StopMenuMusic() {}

  // Modal windows opened from the menu or the game.
  virtual void RunOptions() {}
  virtual void RunCredits() {}
  virtual void RunCreator() {}

  // Setup window.
  virtual void ShowSetup() {}
  virtual void CloseSetup() {}  // closing it from a game start does not show the menu

  // Game window and what it opens.
  virtual void ShowGame() {}
  virtual void CloseGame() {}
  virtual void RunBattle() {}      // modal, for the slot in GameWide::InvadingIA
  virtual void RunGameResult() {}  // modal result screen
  virtual void ShowConsole() {}
  virtual void HideConsole() {}

  // Closes every window and ends the program.
  virtual void QuitProgram() {}
};

}  // namespace velmora
