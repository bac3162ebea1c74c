/*
 * Fights battle rounds by stepping the current world by hand. The constructor loads what a battle
 * needs; then armies are mustered, `Begin` starts the round, `Finish` steps to its end and `Clear`
 * readies the field for the next. `Begin` must come before `Finish`, which measures time from the
 * start it records.
 */
#include "sparring/sparring.h"

#include "core/collections/list_ext.h"
#include "engine/flow/messages.h"
#include "engine/tween/tweens.h"
#include "game/battle/classes.h"
#include "game/battle/match/card_manager.h"
#include "game/battle/match/match_manager.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/round/troop_formation.h"
#include "game/model/config/game_config.h"

namespace brontel {
namespace {

using CardType = CardConfig::CardType;

// As the match screens pace it.
constexpr double kBannerSeconds = 2.2;
constexpr float kAbilitiesSeconds = 1;
constexpr double kVictorySeconds = 1;
constexpr double kTransitionSeconds = 2.5;

// Gives the first card of that level with one of the types, and throws if the class has none.
// Drafts keep the addresses of these cards, so they must not outlive them.
const CardConfig& CardOf(TroopClass troopClass, int level, std::initializer_list<CardType> types) {
  const auto& cards = GameConfig::Ins()->RequireTroopConfig(troopClass).cardsOfTroopConfig;
  const CardConfig* found = ListExt::FindPtr(
      cards, [&](const CardConfig& card) { return card.troopLevel == level && ListExt::Contains(types, card.type); });
  if (!found) throw NullReferenceError(EnumName(troopClass) + " lacks such a card");
  return *found;
}

}  // namespace

Draft DraftOf(TroopClass troopClass, int addingPicks, int level) {
  Draft draft(addingPicks, &CardOf(troopClass, 1, {CardType::PLUS}));
  // Two adding picks at level 3 make four cards: two PLUS cards, then the raising cards of levels
  // 1 and 2. Level 1 adds none.
  for (int from = 1; from < level; ++from)
    draft.push_back(&CardOf(troopClass, from, {CardType::UPGRADE, CardType::MERGE}));
  return draft;
}

Sparring::Sparring() {
  RegisterBattleClasses();
  // For a new player every round counts as a tutorial's, so nobody asks the cloud for a losing streak.
  GameConfig::Ins()->engagementRuleConfig = {.reduceRatioTutotial = 0, .increaseRatioTutorial = 0};
  Template("game/sound_manager").Instantiate();
  Template("battle/battlefield").Instantiate();
  World::Current().Step();
}

void Sparring::Run(double seconds) {
  // Steps are whole, so this may end up to one step late.
  for (const double end = ScaledTime() + seconds; ScaledTime() < end;) World::Current().Step();
}

Sparring::Result Sparring::Fight(const Draft& blue, const Draft& red) {
  Muster(kUserSide, blue);
  Muster(kOpponentSide, red);
  Begin();
  const Result result = Finish();
  Clear();
  return result;
}

void Sparring::Muster(int sideId, const Draft& draft) {
  for (const CardConfig* card : draft) CardManager::ActiveCard({card, sideId});
}

void Sparring::MusterCrowd(int sideId, int count) {
  // A formation has ten rows, and a class takes at least one.
  static constexpr std::array<std::array<TroopClass, 6>, 2> kClasses = {
      {{TroopClass::KNIGHT, TroopClass::CUPID, TroopClass::GOOSE, TroopClass::TNT, TroopClass::BEETANK,
        TroopClass::ASSASSIN},
       {TroopClass::SLIME, TroopClass::SNAIL, TroopClass::MOLE, TroopClass::KINGCLOPS, TroopClass::SNIPER,
        TroopClass::WASTER}}};
  for (int pick = 0; count > 0; ++pick) {
    // `sideId` indexes the table, so it must be 0 or 1.
    const TroopClass troopClass = kClasses[sideId][pick % kClasses[sideId].size()];
    // The last pick is cut to fit: a count of 7 with cards of 3 adds 3, 3 and 1. The coefficient
    // must be positive for the loop to end.
    const int added = std::min(count, CardOf(troopClass, 1, {CardType::PLUS}).coefficient);
    // Each fifth pick is of level 2. As there are six classes, the promotion falls on a different
    // class each time until all have had it.
    const bool isPromoted = pick % 5 == 0;
    for (int i = 0; i < added; ++i) RoundManager::Ins()->Spawn(sideId, troopClass, isPromoted ? 2 : 1);
    count -= added;
  }
  RoundManager::Ins()->GetFormation(sideId).StartMoveToCorrectPosition();
}

void Sparring::Begin() {
  Run(kBannerSeconds);
  RoundManager& round = *RoundManager::Ins();
  round.StartRound();
  tween::After(&round, kAbilitiesSeconds, [&round] { round.ActivateAbilities(); });
  // Taken after the banner, so its seconds count neither in the result nor towards the longest
  // round.
  startTime = ScaledTime();
}

Sparring::Result Sparring::Finish() {
  RoundManager& round = *RoundManager::Ins();
  Result result;
  // The listener writes into the local result, so it has to be removed before this method returns.
  const auto listener = round.onBattleRoundEnd.Add([&result](BattleRoundEndEventArgs end) {
    result.winner = OtherSide(end.lastLoserId);
    result.survivors = end.numOfTroopLeft;
  });
  while (round.roundOnGoing && ScaledTime() - startTime < kLongestRound) World::Current().Step();
  // Read before the victory wait, which is therefore not part of the round's time. If no end event
  // has come by the time the listener goes, the winner stays empty and the survivors 0.
  result.seconds = ScaledTime() - startTime;
  Run(kVictorySeconds + kFrameSeconds);
  round.onBattleRoundEnd.Remove(listener);
  return result;
}

void Sparring::Clear() {
  RoundManager::Ins()->ResetState();
  Messages::Send(GameConfig::Ins()->gameEventNameConfig.RoundTransitionStart);
  // Lets the transition play out before the match is reset.
  Run(kTransitionSeconds);
  MatchManager::Ins()->ResetMatch();
}

}  // namespace brontel
