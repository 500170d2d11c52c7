#pragma once
// A whole game without a display, on the game's own rules from the first click to the result
// screen: the setup window's model starts it, the game window's model runs its timers between
// the player's clicks and its End Turn, the battles are fought through the battle window's model
// and the result screen's model leaves the game. Chance is the game's own, drawn from a clock
// that stands still, so the same choices and clicks give the same game every run. Everything
// the player would see change is written to a log.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/chance.h"
#include "common/codes.h"
#include "common/data_folder.h"
#include "common/game_wide.h"
#include "common/numbers.h"
#include "play/battle_model.h"
#include "play/game_over_model.h"
#include "play/gameplay_model.h"
#include "play/opponents.h"
#include "setup/setup_model.h"
#include "setup/setup_start_source.h"
#include "support/fake_platform.h"
#include "support/temp_folder.h"

namespace velmora::testing {

// One opponent row of the setup window as the player fills it in.
struct OpponentChoice {
  int row = 0;           // 0 to 6: opponent slot row + 1
  int realmlingRow = 0;  // 0 "Aleatory", k: row k of the realmling list
  int relation = 1;      // RelationChoice
};

// The setup window's choices for one game.
struct GameChoices {
  int map = kEurope;
  std::string realmling;  // a name in the map's realmling list
  std::vector<OpponentChoice> opponents;
  int victory = kAnyVictory;
  int difficulty = 1;
  int ceasefire = 0;  // CeasefireChoice
};

inline std::string Flags(const bool* first, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += first[i] ? '1' : '0';
  return text;
}

inline std::string ColourName(const DisplayColour& colour) {
  if (colour.System) return "plain";
  if (colour == kExplanationGreen) return "green";
  if (colour == kExplanationRed) return "red";
  if (colour == kExplanationYellow) return "yellow";
  if (colour == kConditionRed) return "red";
  if (colour == DisplayColour::Rgb(192, 64, 0)) return "orange";
  if (colour == DisplayColour::Rgb(0, 128, 0) || colour == DisplayColour::Rgb(0, 192, 0)) {
    return "green";
  }
  std::ostringstream text;
  text << '(' << int{colour.Red} << ',' << int{colour.Green} << ',' << int{colour.Blue} << ')';
  return text.str();
}

inline std::string FirstWord(std::string_view text) {
  const std::size_t end = text.find_first_of(": ");
  return std::string(text.substr(0, end));
}

inline std::string Signed(int64_t value) {
  std::string text = std::to_string(value);
  if (value >= 0) text.insert(text.begin(), '+');  // a character: GCC 12 at -O3 sees an overlap
  return text;
}

class HeadlessGame : public Navigator {
 public:
  // `clock` is the time of day the still clock shows; another time gives another game.
  explicit HeadlessGame(double clock)
      : chance_(std::make_unique<ClockSeededGenerator>(), [clock] { return clock; }) {}
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // The setup window from its Load to Start!, then the game window's first timer ticks.
  void Start(const GameChoices& choices) {
    setup_ = std::make_unique<SelectrealmlingModel>(game_, folder_, platform_, *this);
    setup_->Load();
    setup_->SelectMap(choices.map);
    const auto& rows = setup_->Realmlings().rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].Name() == choices.realmling) setup_->ClickRealmling(static_cast<int>(r));
    }
    for (const OpponentChoice& opponent : choices.opponents) {
      setup_->SelectIARealmling(opponent.realmlingRow);
      setup_->SelectIARelation(opponent.relation);
      setup_->ClickPlayer(opponent.row);
      setup_->SetPlayerTicked(opponent.row, true);
    }
    setup_->SelectVictory(choices.victory);
    setup_->SelectDifficulty(choices.difficulty);
    setup_->SelectCeasefire(choices.ceasefire);
    log_ << "Start on " << setup_->MapText() << " as " << setup_->realmlingText << ", "
         << kVictoryNames[static_cast<std::size_t>(choices.victory)] << ", "
         << kDifficultyNames[static_cast<std::size_t>(choices.difficulty)] << ", "
         << kCeasefireNames[static_cast<std::size_t>(choices.ceasefire)] << "\n";

    SetupStartSource source(*setup_);
    StartGame(source, game_, chance_, folder_, *this, [this] {
      model_ =
          std::make_unique<GameplayModel>(GameContext{game_, platform_, *this, chance_, folder_});
      model_->Load();
      return StartTarget{model_->State(), model_->Extras()};
    });
    if (!model_) return;
    RunTimers();
    const GameplayState& state = State();
    log_ << "  " << state.PlayerRealmlingName << " under "
         << (state.PoliticalSystem
                 ? kPoliticalSystemNames[static_cast<std::size_t>(*state.PoliticalSystem)]
                 : "none")
         << ", " << state.Units.size() << " units, ceasefire " << state.CeasefireTurns << "\n";
    for (int n = 7; n <= kImprovementCount; ++n) {
      const Improvement& improvement = state.ImprovementAt(n);
      log_ << "  improvement " << n << ' ' << improvement.Name << ": " << Amount(improvement.Cost1);
      if (improvement.Cost2) log_ << " and " << Amount(*improvement.Cost2);
      log_ << " for " << Amount(improvement.Benefit) << "\n";
    }
    WriteState();
  }

  GameplayModel& Model() { return *model_; }
  GameplayState& State() { return model_->State(); }
  GameWide& Game() { return game_; }
  FakePlatform& Platform() { return platform_; }
  bool InProgress() const { return model_ != nullptr && game_.GameInProgress == 1 && !closed_; }
  std::string Log() const { return log_.str(); }

  // What the window's timers do between two clicks: the 1 ms construction tick first (three
  // times, since a tick brings only one negative stock back to 0), then each slower timer once.
  void RunTimers() {
    for (int tick = 0; tick < 3; ++tick) model_->TickConstruction();
    model_->TickTimer4();
    model_->TickResourcesAndPoints();
    model_->TickTimer1();
    model_->TickMaxRealmlingPoints();
    model_->TickTimer2();
    model_->TickTimer3();
    model_->TickTimer6();
    model_->TickTimer5();
  }

  // The player's clicks. A player clicks only an enabled button, so each one is tried only
  // while its button is enabled; true when it was clicked.
  bool Build(int kind) {
    if (!model_->Buttons().Build[static_cast<std::size_t>(kind)]) return false;
    model_->ClickBuild(kind);
    log_ << "  > build " << kBuildingNames[static_cast<std::size_t>(kind)] << "\n";
    RunTimers();
    return true;
  }
  bool Sell(int kind, bool yes) {
    if (!model_->Buttons().Sell[static_cast<std::size_t>(kind)]) return false;
    platform_.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
    model_->ClickSell(kind);
    log_ << "  > \"" << platform_.messages.back().text << "\" " << (yes ? "Yes" : "No") << "\n";
    RunTimers();
    return true;
  }
  bool Develop(int number) {
    if (!model_->Develop()[static_cast<std::size_t>(number - 1)]) return false;
    model_->ClickDevelop(number);
    log_ << "  > develop " << State().ImprovementAt(number).Name << "\n";
    RunTimers();
    return true;
  }
  bool Impose(int system) {
    if (!model_->Impose()[static_cast<std::size_t>(system)]) return false;
    model_->ClickImpose(system);
    log_ << "  > impose " << kPoliticalSystemNames[static_cast<std::size_t>(system)] << "\n";
    RunTimers();
    return true;
  }
  bool Recruit(int kind) {
    if (!model_->RecruitEnabled()[static_cast<std::size_t>(kind)]) return false;
    model_->ClickRecruit(kind);
    log_ << "  > recruit " << kUnitKindNames[static_cast<std::size_t>(kind)] << "\n";
    RunTimers();
    return true;
  }

  // One click on End Turn, then the timers, and what changed written down.
  void EndTurn() {
    GameplayState& state = State();
    WriteSheet(model_->Sheet());
    log_ << "End Turn " << state.Turn << "\n";
    model_->ClickEndTurn();
    if (!InProgress()) return;
    log_ << "  after the balance " << Resources(state) << "\n";
    // The events of this turn, with those of the player's clicks before it, oldest first.
    for (; eventsLogged_ < state.Events.size(); ++eventsLogged_) {
      const EventRow& row = state.Events.Oldest(eventsLogged_ + 1);
      log_ << "  event " << row.ID << " [" << row.Message_ID << "] " << row.Title << " (turn "
           << row.Turn << ", " << row.Transmitter << ", response " << row.Response << ")\n";
    }
    RunTimers();
    WriteState();
  }

  // The windows End Turn and the game ask for.
  void RunBattle() override {
    BattleModel battle(game_, State(), chance_, folder_);
    battle.Load();
    log_ << "  battle: " << battle.caption << "\n    " << Side(battle.player) << "\n    "
         << Side(battle.enemy) << "\n    " << battle.victoryText << "\n";
    battle.ClickDice();
    log_ << "    rolls " << battle.playerRoll << " and " << battle.enemyRoll << ": "
         << battle.victoryText << "\n";
    battle.ClickReturn();
  }
  void RunGameResult() override {
    GameOverModel screen(folder_, platform_, [this] { model_->LeaveGame(); });
    screen.Load(State().Scoreboard);
    screen.SetResult(State().Result);
    log_ << "  result screen: " << screen.resultLine << " (picture " << screen.picture << ")";
    for (const StandingRow& row : screen.positions) {
      log_ << " | " << row.Realmling << ' ' << row.PlayerName << ' ' << row.TotalPoints << ' '
           << row.Relation;
    }
    log_ << "\n";
    WriteMedia();
    screen.ClickMenu();
    WriteMedia();
  }
  void ShowMenu() override { Window("menu shown"); }
  void PlayMenuMusic() override { Window("menu music"); }
  void StopMenuMusic() override { Window("menu music stopped"); }
  void CloseSetup() override { Window("setup closed"); }
  void ShowGame() override { Window("game shown"); }
  void CloseGame() override {
    // The game's model stays until the click that closed it has returned, as in the program.
    closed_ = true;
    Window("game closed");
  }
  void HideConsole() override { Window("console hidden"); }

 private:
  static std::string Amount(const ResourceAmount& amount) {
    return std::to_string(amount.Amount) + ' ' +
           std::string(kResourceNames[static_cast<std::size_t>(amount.Resource)]);
  }

  static std::string Resources(const GameplayState& state) {
    std::string text;
    for (int r = 0; r < kResourceCount; ++r) {
      if (r > 0) text += ' ';
      text += FormatNumber(state.Resource(r));
    }
    return text;
  }

  static std::string Condition(const StatusState& status) {
    return status.Condition + (status.IsNormal() ? "" : " to " + std::to_string(status.EndTurn));
  }

  static std::string Side(const BattleSide& side) {
    std::ostringstream text;
    text << side.RealmlingName << " (" << side.Heading << ") units";
    for (int32_t count : side.Count) text << ' ' << count;
    text << " attack " << side.AttackTotal << " defence " << side.DefenseTotal;
    return text.str();
  }

  void Window(std::string_view what) {
    WriteMedia();
    log_ << "  window: " << what << "\n";
  }

  // What the media players were asked since the last look. The program's folder is a fresh one
  // each run, so paths are written from inside it.
  void WriteMedia() {
    for (; mediaLogged_ < platform_.media.size(); ++mediaLogged_) {
      const MediaCall& call = platform_.media[mediaLogged_];
      std::string path = call.path;
      if (path.rfind(folder_.Root() + "/", 0) == 0) path = path.substr(folder_.Root().size() + 1);
      log_ << "  media: " << (path.empty() ? "stop" : "play " + path)
           << (call.loop ? " looped" : "") << "\n";
    }
  }

  // The balance sheet as End Turn is about to apply it, row by row as the Production tab shows
  // it, with the tab's explanation captions.
  void WriteSheet(const BalanceSheet& s) {
    log_ << "  sheet farms " << s.FarmCount << " food " << s.FoodProduction << "/" << s.FoodDemand
         << " growth " << s.PopulationGrowth << " disease " << s.DiseaseLoss << " = "
         << Signed(s.PopulationBalance) << " pop " << Signed(s.FoodBalance) << " food"
         << " | factories " << s.FactoryCount << ' ' << Signed(s.MaterialsProduction)
         << Signed(s.MaterialsBonus) << " materials " << Signed(s.MoneyProduction)
         << Signed(s.MoneyBonus) << " money\n"
         << "    health " << Signed(s.FedHealth) << Signed(s.FactoryHealth)
         << Signed(s.HospitalHealth) << Signed(s.HealthBonus) << " = " << Signed(s.HealthBalance)
         << " (hospitals " << s.HospitalCount << " support " << s.HospitalSupport << ")"
         << " | ecology " << Signed(s.LaboratoryEcology) << Signed(s.FactoryEcology)
         << Signed(s.EcologyBonus) << " = " << Signed(s.EcologyBalance) << " (laboratories "
         << s.LaboratoryCount << ")"
         << " | happiness " << Signed(s.HealthBalance) << Signed(s.EcologyBalance)
         << Signed(s.UniversityHappiness) << Signed(s.HappinessBonus) << " = "
         << Signed(s.HappinessBalance) << " (universities " << s.UniversityCount << " culture "
         << s.CultureLevel << ")\n    captions";
    for (const Explanation& explanation : model_->Production().Explanations) {
      log_ << ' ' << FirstWord(explanation.Text) << '/' << ColourName(explanation.Back);
    }
    log_ << " | points " << State().PlayerPoints << "\n";
  }

  // The game as the window shows it once its timers have run.
  void WriteState() {
    const GameplayState& state = State();
    log_ << "  resources " << Resources(state) << "\n  buildings";
    for (const BuildingCount& count : state.Buildings) log_ << ' ' << count.Text();
    log_ << " | " << state.Units.size() << " units | " << Condition(state.HealthStatus) << ", "
         << Condition(state.EcologyStatus) << ", " << Condition(state.HappinessStatus)
         << "\n  points " << model_->Points().Text << ' ' << ColourName(model_->Points().Colour)
         << " | marks";
    for (const TextLook& look : model_->Marks()) {
      log_ << ' ' << ColourName(look.Colour) << (look.Bold ? "!" : "");
    }
    const ConstructionButtons& buttons = model_->Buttons();
    log_ << "\n  enabled build " << Flags(buttons.Build.data(), buttons.Build.size()) << " sell "
         << Flags(buttons.Sell.data(), buttons.Sell.size()) << " develop "
         << Flags(model_->Develop().data(), model_->Develop().size()) << " impose "
         << Flags(model_->Impose().data(), model_->Impose().size()) << " recruit "
         << Flags(model_->RecruitEnabled().data(), model_->RecruitEnabled().size()) << " | "
         << model_->EndTurnCaption() << "| ceasefire " << state.CeasefireTurns << "\n";
    for (int k = 1; k <= kOpponentSlots; ++k) {
      const IA_Player& ia = *game_.IaSlot(k);
      if (ia.Playing != 1) continue;
      log_ << "  IA" << k << ' ' << ia.RealmlingName << " points " << ia.Points << " esteem "
           << ia.Esteem << " units " << ia.MilitaryUnits << ' ' << ia.Alliance
           << (ia.Recognized == 1 ? ", recognised" : "");
      if (ia.InvasionAnnounced == 1 || ia.InvasionTurn != 0) {
        log_ << ", invasion " << (ia.InvasionAnnounced == 1 ? "announced for " : "was ")
             << ia.InvasionTurn;
      }
      log_ << "\n";
    }
    log_ << "  scoreboard";
    for (const ScoreRow& row : state.Scoreboard) {
      log_ << " | " << row.Realmling << ' ' << row.TotalPoints << ' ' << row.Relation;
    }
    log_ << "\n";
  }

  TempFolder temp_;
  DataFolder folder_{temp_.Path()};
  GameWide game_;
  FakePlatform platform_;
  ClockChance chance_;
  std::unique_ptr<SelectrealmlingModel> setup_;
  std::unique_ptr<GameplayModel> model_;
  bool closed_ = false;
  std::size_t eventsLogged_ = 0;
  std::size_t mediaLogged_ = 0;
  std::ostringstream log_;
};

}  // namespace velmora::testing
