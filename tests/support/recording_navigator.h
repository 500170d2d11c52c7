#pragma once
// A navigator that writes down which windows the game asked for, in order.
#include <functional>
#include <string>
#include <vector>

#include "common/navigator.h"

namespace velmora::testing {

class RecordingNavigator : public Navigator {
 public:
  void ShowMenu() override { calls.push_back("ShowMenu"); }
  void HideMenu() override { calls.push_back("HideMenu"); }
  void PlayMenuMusic() override { calls.push_back("PlayMenuMusic"); }
  void StopMenuMusic() override { calls.push_back("StopMenuMusic"); }
  void RunOptions() override { calls.push_back("RunOptions"); }
  void RunCredits() override { calls.push_back("RunCredits"); }
  void RunCreator() override { calls.push_back("RunCreator"); }
  void ShowSetup() override { calls.push_back("ShowSetup"); }
  void CloseSetup() override { calls.push_back("CloseSetup"); }
  void ShowGame() override { calls.push_back("ShowGame"); }
  void CloseGame() override { calls.push_back("CloseGame"); }
  void RunBattle() override {
    calls.push_back("RunBattle");
    if (onBattle) onBattle();
  }
  void RunGameResult() override {
    calls.push_back("RunGameResult");
    if (onResult) onResult();
  }
  void ShowConsole() override { calls.push_back("ShowConsole"); }
  void HideConsole() override { calls.push_back("HideConsole"); }
  void QuitProgram() override { calls.push_back("QuitProgram"); }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : calls) n += call == name ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;
  std::function<void()> onBattle;  // what "fighting" the battle does in a test
  std::function<void()> onResult;  // what the result screen's button does in a test
};

}  // namespace velmora::testing
