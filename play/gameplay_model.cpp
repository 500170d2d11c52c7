#include "play/gameplay_model.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/scope_guard.h"
#include "play/events.h"
#include "play/opponents.h"
#include "play/turn.h"

namespace velmora {

GameplayModel::GameplayModel(GameContext context)
    : context_(context),
      endTurnCaption_(velmora::EndTurnCaption(state_.Turn)),
      turnShown_(state_.Turn) {
  turnHooks_.processIADiplomacy = [this] {
    ProcessIADiplomacy(state_, context_.game, context_.chance);
  };
}

void GameplayModel::Load() {
  // Only the Construction frame is shown at first.
  selectedTab_ = kConstructionTab;
  // The message action list lives on the events tab, which selects its first entry itself.
  state_.Clock.ClockTenths = 0;
  clockRunning_ = true;
  context_.game.GameInProgress = 1;
  // The console window is kept by the application for the whole run; it is not created here.
  SetCounselorMessages(context_.game);
}

void GameplayModel::TickConstruction() { DeriveBuildingAttributes(state_, buttons_); }

void GameplayModel::TickResourcesAndPoints() {
  sheet_ = ComputeBalanceSheet(state_);
  ShowProduction(state_, sheet_, production_);
}

void GameplayModel::TickMaxRealmlingPoints() { ShowAttributeMarks(state_, marks_); }

void GameplayModel::TickTimer1() {
  const int32_t points = ComputePoints(state_);
  state_.PlayerPoints = points;
  if (points != points_.Points) points_ = ShowPoints(points);
}

void GameplayModel::TickTimer2() { developButtons_ = DevelopAvailability(state_); }

// The count and the ceasefire panel are drawn by the tab from the state itself.
void GameplayModel::TickTimer3() { recruitButtons_ = RecruitAvailability(state_); }

void GameplayModel::TickTimer4() { Timer4(context_.game); }

void GameplayModel::TickTimer5() {
  if (!clockRunning_) return;
  Timer5(state_);
  if (state_.Turn != turnShown_) {
    turnShown_ = state_.Turn;
    endTurnCaption_ = velmora::EndTurnCaption(state_.Turn);
  }
}

void GameplayModel::TickTimer6() { ImposeAvailability(state_, imposeButtons_); }

void GameplayModel::ClickBuild(int kind) { BuildBuilding(state_, buttons_, kind); }

void GameplayModel::ClickSell(int kind) { SellBuilding(state_, buttons_, kind, context_.platform); }

void GameplayModel::ClickDevelop(int number) { DevelopImprovement(state_, number); }

void GameplayModel::ClickImpose(int system) { ImposeSystem(state_, imposeButtons_, system); }

void GameplayModel::ClickRecruit(int kind) { Recruit(state_, kind); }

TurnEnd GameplayModel::ClickEndTurn() {
  // However the turn is left, the game window is again one that leaving the game may close.
  const bool wasEnding = std::exchange(endingTurn_, true);
  const ScopeGuard ended([this, wasEnding] { endingTurn_ = wasEnding; });
  // The turn applies the sheet as the 50 ms timer last left it.
  return EndTurn(state_, sheet_, context_, turnHooks_);
}

void GameplayModel::ClickTab(int tab) {
  if (tab >= 1 && tab <= kTabCount) selectedTab_ = tab;
}

void GameplayModel::ClickGoToMenu() {
  MessageAnswer answer =
      context_.platform.ShowMessage(std::string(kEndGameQuestion), std::string(kEndGameTitle),
                                    MessageIcon::Warning, MessageButtons::YesNo);
  if (answer == MessageAnswer::Yes) LeaveGame();
}

void GameplayModel::ClickQuitVelm() {
  // Quitting from the game always asks, whatever the game's state.
  context_.game.GameInProgress = 1;
  UnloadAllForms();
}

void GameplayModel::ClickConsole() { context_.navigator.ShowConsole(); }
void GameplayModel::ClickOptions() { context_.navigator.RunOptions(); }
void GameplayModel::ClickCreditsAndHelp() { context_.navigator.RunCredits(); }

void GameplayModel::ClickForumSupport() {
  OpenLinkIfWebAddress(context_.platform, std::string(kOutsideLinks.ForumLink));
}

void GameplayModel::ClickPlayerRealmlingName() {
  OpenRealmlingPage(context_.platform, state_.PlayerRealmlingName, state_.PlayerWebsite);
}

void GameplayModel::LeaveGame() {
  clockRunning_ = false;
  context_.game.GameInProgress = 0;
  context_.navigator.HideConsole();
  context_.navigator.CloseGame();
  context_.navigator.CloseSetup();
  context_.navigator.ShowMenu();
  context_.navigator.PlayMenuMusic();
}

bool GameplayModel::UnloadAllForms() {
  if (context_.game.GameInProgress != 1) return false;
  MessageAnswer answer =
      context_.platform.ShowMessage(std::string(kQuitQuestion), std::string(kQuitTitle),
                                    MessageIcon::Warning, MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) return false;
  context_.game.GameInProgress = 0;
  context_.navigator.QuitProgram();
  return true;
}

}  // namespace velmora
