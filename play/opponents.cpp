#include "play/opponents.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "common/numbers.h"
#include "play/events.h"
#include "play/points.h"

namespace velmora {

namespace {

constexpr int32_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int32_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// What every event of one opponent's act reads besides the opponent's own record. The two
// modifiers are taken before the drift, so a drift never changes how this turn's events go.
struct Standing {
  int32_t unitModifier = 0;
  int32_t pointsModifier = 0;
  int32_t difficulty = 0;
  int32_t ceasefireTurns = 0;
};

// -5 when the opponent has more than the player, +5 when less: a stronger player is admired.
int32_t ModifierOf(int64_t opponents, int64_t players) {
  if (opponents > players) return -5;
  if (opponents < players) return 5;
  return 0;
}

// Esteem and event chances are 16-bit numbers; a value beyond that range stops at its edge
// instead of wrapping round to the other end.
int16_t Within16(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, kInt16Min, kInt16Max));
}

void ChangeEsteem(IA_Player& slot, int32_t by) {
  slot.Esteem = Within16(int64_t{slot.Esteem} + by);
}

bool NotAllied(const IA_Player& slot) { return slot.Alliance == kNotAllied; }
bool Allied(const IA_Player& slot) { return slot.Alliance == kAllied; }
bool Recognised(const IA_Player& slot) { return slot.Recognized == 1; }

int32_t Regard(const IA_Player& slot, const Standing& s) {
  return slot.Esteem + s.pointsModifier + s.unitModifier;
}
int32_t Goodwill(const IA_Player& slot, const Standing& s) {
  return slot.Esteem - s.difficulty + s.pointsModifier;
}

// One diplomatic event. Its chance E is clamped to [lowestE, highestE], then the roll is
// RandomBetween(E, bound) or RandomBetween(bound, E), and the event happens when the roll falls
// within [hitLow, hitHigh].
struct DiplomaticEvent {
  int16_t messageId;
  std::string_view title;
  std::string_view response;
  bool (*holds)(const IA_Player&, const Standing&);
  int32_t (*eventChance)(const IA_Player&, const Standing&);
  int32_t lowestE;
  int32_t highestE;
  bool chanceFirst;
  int32_t bound;
  int32_t hitLow;
  int32_t hitHigh;
  void (*effect)(IA_Player&, const GameplayState&);
};

void NoEffect(IA_Player&, const GameplayState&) {}

// In this order: a recognition opens the way to the others in the same turn, and a neutrality
// leaves the opponent free to announce an invasion right after.
const std::array<DiplomaticEvent, 9> kDiplomaticEvents = {{
    {5, " shows recognition", "0",
     [](const IA_Player& o, const Standing&) { return NotAllied(o) && !Recognised(o); }, Regard,
     kInt16Min, 50, true, 50, 41, 50, [](IA_Player& o, const GameplayState&) { o.Recognized = 1; }},
    {6, " shows admiration", "0",
     [](const IA_Player& o, const Standing&) {
       return NotAllied(o) && o.Esteem >= 50 && Recognised(o);
     },
     Regard, kInt16Min, 100, true, 100, 97, 100,
     [](IA_Player& o, const GameplayState&) { ChangeEsteem(o, 2); }},
    {7, " shows contempt", "0",
     [](const IA_Player& o, const Standing&) {
       return NotAllied(o) && o.Esteem < 50 && Recognised(o);
     },
     Regard, 1, 50, false, 0, 1, 3,
     [](IA_Player& o, const GameplayState&) { ChangeEsteem(o, -2); }},
    {8, " would like to give you a gift", "1",
     [](const IA_Player& o, const Standing&) {
       return Allied(o) && o.Esteem >= 65 && Recognised(o);
     },
     Goodwill, kInt16Min, 100, true, 100, 98, 100,
     [](IA_Player& o, const GameplayState&) { ChangeEsteem(o, -2); }},
    {9, " claims a tribute", "1",
     [](const IA_Player& o, const Standing&) {
       return NotAllied(o) && o.Esteem < 50 && Recognised(o);
     },
     Regard, 1, 50, false, 0, 0, 2, NoEffect},
    {10, " wants to start an alliance", "1",
     [](const IA_Player& o, const Standing&) {
       return NotAllied(o) && o.Esteem >= 65 && Recognised(o);
     },
     [](const IA_Player& o, const Standing& s) {
       return static_cast<int32_t>(FloorDiv(o.Esteem, 10)) - s.difficulty + s.pointsModifier;
     },
     kInt16Min, kInt16Max, true, 20, 18, 20, NoEffect},
    {11, " wants to start trading resources", "1",
     [](const IA_Player& o, const Standing&) {
       return o.Esteem >= 65 && Recognised(o) && o.Trading == 0;
     },
     Goodwill, kInt16Min, 100, true, 100, 98, 100, NoEffect},
    {12, " declares neutrality and ends alliance", "0",
     [](const IA_Player& o, const Standing&) {
       return Allied(o) && o.Esteem < 65 && Recognised(o);
     },
     [](const IA_Player& o, const Standing& s) { return Goodwill(o, s) + s.unitModifier; }, 35,
     kInt16Max, false, 35, 35, 38,
     [](IA_Player& o, const GameplayState&) { o.Alliance = std::string(kNotAllied); }},
    {13, " it's about to invade!", "0",
     [](const IA_Player& o, const Standing& s) {
       return NotAllied(o) && o.Esteem < 50 && Recognised(o) && o.InvasionAnnounced == 0 &&
              s.ceasefireTurns == 0 && o.MilitaryUnits > 3;
     },
     Regard, 1, 50, false, 0, 0, 2,
     [](IA_Player& o, const GameplayState& state) {
       o.InvasionAnnounced = 1;
       // Near the last turn the count stops at the top rather than wrap round to a long-gone
       // turn whose battle would never come.
       o.InvasionTurn = static_cast<int32_t>(std::min<int64_t>(int64_t{state.Turn} + 2, kInt32Max));
       o.InvasionTarget = state.PlayerRealmlingName;
       ChangeEsteem(o, -3);
     }},
}};

void DriftPoints(IA_Player& slot, int32_t difficulty, Chance& chance) {
  const auto step = static_cast<int32_t>(FloorDiv(slot.Points, 100));
  const int64_t points = int64_t{slot.Points} + chance.RandomBetween(-step, step + difficulty);
  slot.Points = static_cast<int16_t>(std::clamp<int64_t>(points, 0, kMaxRealmlingPoints));
}

void DriftArmy(IA_Player& slot, int32_t difficulty, Chance& chance) {
  const auto step =
      static_cast<int32_t>(FloorDiv(slot.Points, 100));  // the points after their drift
  const int64_t units = int64_t{slot.MilitaryUnits} +
                        chance.RandomBetween(difficulty - 1 - step, difficulty - 1 + step);
  // A huge army stops growing rather than overflow.
  slot.MilitaryUnits = static_cast<int32_t>(std::clamp<int64_t>(units, 0, kInt32Max));
}

void TryEvent(const DiplomaticEvent& event, IA_Player& slot, const Standing& standing,
              GameplayState& state, Chance& chance) {
  if (!event.holds(slot, standing)) return;
  const int32_t e = std::clamp<int32_t>(Within16(event.eventChance(slot, standing)), event.lowestE,
                                        event.highestE);
  const int32_t roll = event.chanceFirst ? chance.RandomBetween(e, event.bound)
                                         : chance.RandomBetween(event.bound, e);
  if (roll < event.hitLow || roll > event.hitHigh) return;
  AddEventMessage(state, event.messageId, slot.RealmlingName + std::string(event.title),
                  kEventLabelReceived, slot.RealmlingName, event.response);
  event.effect(slot, state);
}

void Act(IA_Player& slot, GameplayState& state, const GameWide& game, Chance& chance) {
  Standing standing;
  standing.unitModifier = ModifierOf(slot.MilitaryUnits, static_cast<int64_t>(state.Units.size()));
  standing.pointsModifier = ModifierOf(slot.Points, state.PlayerPoints);
  standing.difficulty = game.IADifficulty;
  standing.ceasefireTurns = state.CeasefireTurns;

  DriftPoints(slot, standing.difficulty, chance);
  DriftArmy(slot, standing.difficulty, chance);
  for (const DiplomaticEvent& event : kDiplomaticEvents) {
    TryEvent(event, slot, standing, state, chance);
  }
}

}  // namespace

void ProcessIADiplomacy(GameplayState& state, GameWide& game, Chance& chance) {
  for (int k = 1; k <= kOpponentSlots; ++k) {
    IA_Player& slot = *game.IaSlot(k);
    if (slot.Playing != 1) continue;
    Act(slot, state, game, chance);
  }
}

}  // namespace velmora
