#pragma once
// The game window's model: it owns the live game, runs the window's timers and answers its
// clicks. The view (GameplayWindow) redraws from what this holds.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "play/army.h"
#include "play/balance_sheet.h"
#include "play/construction.h"
#include "play/events.h"
#include "play/game_context.h"
#include "play/gameplay_state.h"
#include "play/improvements.h"
#include "play/map_panel.h"
#include "play/points.h"
#include "play/political_systems.h"
#include "play/production.h"
#include "play/turn.h"

namespace velmora {

// The seven tabs, numbered 1 to 7 as the tab strip shows them.
enum GameTab : int {
  kConstructionTab = 1,
  kProductionTab = 2,
  kPoliticalSystemTab = 3,
  kImprovementsTab = 4,
  kUnitsAndArmyTab = 5,
  kEventsAndScoreboardTab = 6,
  kGameMapTab = 7,
};
inline constexpr int kTabCount = 7;
inline constexpr std::array<std::string_view, kTabCount> kTabCaptions = {
    "Construction",          "Production", "Political System", "Improvements", "Units and Army",
    "Events and Scoreboard", "Game Map"};
inline constexpr std::array<std::string_view, kTabCount> kTabFrameNames = {
    "Construction_frm", "Production_frm",        "PoliticalSystem_frm", "Improvements_frm",
    "UnitsAndArmy_frm", "MessagesAndEvents_frm", "GameMap_frm"};

inline constexpr std::string_view kEndGameQuestion =
    "Are you sure you want to end current game and go back to Menu?";
inline constexpr std::string_view kEndGameTitle = "End game";
inline constexpr std::string_view kQuitQuestion = "Are you sure you want to quit Velm?";
inline constexpr std::string_view kQuitTitle = "Quit Velm";
inline constexpr std::string_view kSocialPageTooltip = "Click to open realmling's Facebook page";

class GameplayModel {
 public:
  explicit GameplayModel(GameContext context);
  // The opponents' turn is bound to this model's own state.
  GameplayModel(const GameplayModel&) = delete;
  GameplayModel& operator=(const GameplayModel&) = delete;

  GameplayState& State() { return state_; }
  const GameplayState& State() const { return state_; }
  GameContext& Context() { return context_; }

  // The window's Load; the view has already trimmed its system menu.
  void Load();
  // Whether the clock timer runs (started by Load).
  bool ClockRunning() const { return clockRunning_; }

  // Timers, one method per timer of the window.
  void TickConstruction();        // Construction_tmr, 1 ms
  void TickResourcesAndPoints();  // ResourcesAndPoints_tmr, 50 ms: the balance sheet
  void TickMaxRealmlingPoints();  // MaximumPoints_tmr, 50 ms: the attribute marks
  void TickTimer1();              // 50 ms: the player's points
  void TickTimer2();              // 50 ms: the improvements' Develop buttons
  void TickTimer3();              // 50 ms: the army tab
  void TickTimer4();              // 50 ms: the opponents' numbers kept in range
  void TickTimer5();              // 100 ms: the game clock and the End Turn caption
  void TickTimer6();              // 60 ms: the political systems' Impose buttons

  // Clicks.
  void ClickBuild(int kind);
  void ClickSell(int kind);
  // End Turn. GameOver when the result screen ended the game: this model is still whole, and
  // the one who clicked closes the game window once the click has returned.
  TurnEnd ClickEndTurn();
  // True while End Turn runs, modal windows included: leaving the game then only hides it.
  bool EndingTurn() const { return endingTurn_; }
  void ClickTab(int tab);  // 1 to 7
  void ClickGoToMenu();
  void ClickSaveGame() {}    // games are not saved
  void ClickSaveGameAs() {}  // games are not saved
  void ClickQuitVelm();
  void ClickConsole();
  void ClickOptions();
  void ClickForumSupport();
  void ClickCreditsAndHelp();
  void ClickPlayerRealmlingName();  // Realmling_name in the resource panel
  void ClickDevelop(int number);    // Develop1_btn ... Develop9_btn
  void ClickImpose(int system);     // Impose_btn(0) ... Impose_btn(5)
  void ClickRecruit(int kind);      // Recruit_btn(0) ... Recruit_btn(3)

  // Ends the game and goes back to the main menu.
  void LeaveGame();
  // Asks whether to quit while a game is in progress; on Yes ends the program. True on Yes.
  bool UnloadAllForms();

  // What the view shows.
  int SelectedTab() const { return selectedTab_; }
  const ConstructionButtons& Buttons() const { return buttons_; }
  const BalanceSheet& Sheet() const { return sheet_; }
  const ProductionDisplay& Production() const { return production_; }
  const PointsDisplay& Points() const { return points_; }
  const AttributeMarks& Marks() const { return marks_; }
  const std::string& EndTurnCaption() const { return endTurnCaption_; }
  const DevelopButtons& Develop() const { return developButtons_; }
  const ImposeButtons& Impose() const { return imposeButtons_; }
  const RecruitButtons& RecruitEnabled() const { return recruitButtons_; }
  EventsPanel& Events() { return eventsPanel_; }
  // What the game start leaves for the tabs: the opponents' names and improvement pictures.
  StartExtras& Extras() { return extras_; }
  // The opponents' own turn, run by End Turn.
  TurnHooks& Hooks() { return turnHooks_; }

 private:
  GameContext context_;
  GameplayState state_;
  bool clockRunning_ = false;
  bool endingTurn_ = false;
  int selectedTab_ = kConstructionTab;
  ConstructionButtons buttons_;
  BalanceSheet sheet_;
  ProductionDisplay production_;
  PointsDisplay points_ = ShowPoints(0);
  AttributeMarks marks_{};
  std::string endTurnCaption_;
  int32_t turnShown_ = 1;
  DevelopButtons developButtons_ = kDevelopButtonsAtStart;
  ImposeButtons imposeButtons_ = kImposeButtonsAtStart;
  RecruitButtons recruitButtons_ = kRecruitButtonsAtStart;
  EventsPanel eventsPanel_;
  StartExtras extras_;
  TurnHooks turnHooks_;
};

}  // namespace velmora
