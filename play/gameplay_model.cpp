#include "play/gameplay_model.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

std::string EndTurnCaptionFor(int32_t turn) { return "End Turn (" + std::to_string(turn) + ") "; }

std::string ClockTextFor(int32_t tenths) {
  const int64_t t = std::max<int64_t>(tenths, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld:%02lld",
                static_cast<long long>((t / 36000) % 24), static_cast<long long>((t / 600) % 60),
                static_cast<long long>((t / 10) % 60), static_cast<long long>(t % 10));
  return text;
}

GameplayModel::GameplayModel(GameContext context)
    : context_(context), endTurnCaption_(EndTurnCaptionFor(state_.Turn)), turnShown_(state_.Turn) {}

void GameplayModel::Load() {
  // Only the Construction frame is shown at first.
  selectedTab_ = kConstructionTab;
  // The message action list lives on the events tab, which selects its first entry itself.
  state_.Clock.ClockTenths = 0;
  clockRunning_ = true;
  context_.game.GameInProgress = 1;
  // The console window is kept by the application for the whole run; it is not created here.
  for (int entry = 1; entry <= 8; ++entry) {
    context_.game.CounselorMessages[static_cast<std::size_t>(entry)] =
        entry <= 4 ? std::string(kCounselorTexts[static_cast<std::size_t>(entry - 1)])
                   : std::string();
  }
}

void GameplayModel::TickConstruction() { DeriveBuildingAttributes(state_, buttons_); }

void GameplayModel::TickResourcesAndPoints() {
  sheet_ = ComputeBalanceSheet(state_);
  ShowProduction(state_, sheet_, production_);
}

void GameplayModel::TickMaximumPoints() { ShowAttributeMarks(state_, marks_); }

void GameplayModel::TickTimer1() {
  const int32_t points = ComputePoints(state_);
  state_.PlayerPoints = points;
  if (points != points_.Points) points_ = ShowPoints(points);
}

// The Develop buttons come with the Improvements tab.
void GameplayModel::TickTimer2() {}

// The Recruit buttons and the ceasefire panel come with the army tab.
void GameplayModel::TickTimer3() {}

void GameplayModel::TickTimer4() {
  // Whatever an opponent's turn left, its esteem stays within 0 to 100 and its points 0 to 600.
  for (int slot = 1; slot <= kOpponentSlots; ++slot) {
    IA_Player& opponent = *context_.game.IaSlot(slot);
    opponent.Esteem = std::clamp<int16_t>(opponent.Esteem, 0, 100);
    opponent.Points = std::clamp<int16_t>(opponent.Points, 0, 600);
  }
}

void GameplayModel::TickTimer5() {
  if (!clockRunning_) return;
  state_.Clock.ClockTenths += 1;
  state_.Clock.ClockText = ClockTextFor(state_.Clock.ClockTenths);
  if (state_.Turn != turnShown_) {
    turnShown_ = state_.Turn;
    endTurnCaption_ = EndTurnCaptionFor(state_.Turn);
  }
}

// The political systems' Impose buttons come with their tab.
void GameplayModel::TickTimer6() {}

void GameplayModel::ClickBuild(int kind) { BuildBuilding(state_, buttons_, kind); }

void GameplayModel::ClickSell(int kind) { SellBuilding(state_, buttons_, kind, context_.platform); }

void GameplayModel::ClickEndTurn() {
  // End Turn runs the turn from here.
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

void GameplayModel::OpenSocialPage(const std::string& link, const std::string& name) {
  // Only a web address goes to the browser; "None", nothing, or anything else is no page.
  if (link != "None" && OpenLinkIfWebAddress(context_.platform, link)) return;
  context_.platform.ShowMessage(std::string(kNoSocialPage), name + std::string(kSocialPageTitleEnd),
                                MessageIcon::Warning, MessageButtons::Ok);
}

void GameplayModel::ClickPlayerRealmlingName() {
  OpenSocialPage(state_.PlayerWebsite, state_.PlayerRealmlingName);
}

void GameplayModel::ClickInfoRealmlingName() { OpenSocialPage(info_.Link, info_.RealmlingName); }

void GameplayModel::ClickMapBackground() {
  // The trade bloc and the commerce boxes keep their values inside the hidden panel.
  info_.Visible = false;
  info_.RealmlingName.clear();
  info_.PlayerName.clear();
  info_.Points.clear();
  info_.Esteem.clear();
  info_.Region.clear();
  info_.Picture.clear();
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
