#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/singleton_component.h"
#include "game/battle/match/player.h"

namespace engine {
class ParticleSystem;
}

namespace brontel {

class Troop;

// Runs a match: three card rounds, then a battle round that costs its loser a heart and earns it an extra pick, until
// one side has no hearts. The MatchView says when each phase begins.
class GameplayManager : public SingletonComponent<GameplayManager> {
 public:
  enum class State { NOT_INIT, INIT, WAIT_CARD_ROUND, CARD_ROUND, WAIT_BATTLE_ROUND, BATTLE_ROUND, WAIT_END, END };
  NESTED_ENUM_NAMES(State, NOT_INIT, INIT, WAIT_CARD_ROUND, CARD_ROUND, WAIT_BATTLE_ROUND, BATTLE_ROUND, WAIT_END, END)

  using MatchStartEventArgs = brontel::MatchStartEventArgs;
  using CardRoundStartEventArgs = brontel::CardRoundStartEventArgs;
  using BattleRoundStartEventArgs = brontel::BattleRoundStartEventArgs;
  using BattleRoundEndEventArgs = brontel::BattleRoundEndEventArgs;
  using MatchEndEventArgs = brontel::MatchEndEventArgs;

  static constexpr int NUMBER_OF_PLAYERS = 2;
  static constexpr int NUMBER_OF_CARD_ROUNDS = 3;

  void OnEnabled() override;
  void OnDisabled() override;

  // On the message StartMatch. Ignored until the last match has been put on record.
  void InitializeGame();
  // Ignored unless the match waits for one.
  void TriggerStartCardRound();
  void CheckIfAllPlayersSelected();
  void TriggerBattleRoundStart(BattleRoundStartEventArgs args);
  void TriggerRoundAbilities();
  void TriggerBattleRoundEnd(BattleRoundEndEventArgs args);

  State GetState() const { return state; }
  // The battle rounds begun so far.
  int GetCurrentRound() const { return currentRound; }
  // 1 to 3; 0 outside the card rounds and in a comeback deal.
  int GetCurrentCardRound() const { return currentCardRound; }
  // From the end of a battle round until the loser has used its extra pick; else no side.
  int GetLastLoserId() const { return lastLoserId; }
  void SetLastLoserId(int playerId) { lastLoserId = playerId; }
  // Diamonds for the troops with which the user won the last battle round.
  int GetSurvivorsBonus() const { return survivorBonus; }
  // False before the first match; the players of a match stay until the next.
  bool HasPlayers() const { return !players.empty(); }
  Player& GetPlayer(int playerId) const { return *players.at(playerId); }
  bool IsFirstCardRoundInGame() const;

  // Shows the puff in which a troop vanishes.
  void Init(const Troop& troop, int sideId, Vec2 position);
  // Shakes the device, unless that is switched off.
  void Vibrate() const;

  Event<MatchStartEventArgs> OnMatchStart;
  Event<CardRoundStartEventArgs> OnCardRoundStart;  // Not for a comeback deal.
  Event<BattleRoundStartEventArgs> OnBattleRoundPrepare;
  Event<BattleRoundStartEventArgs> OnBattleRoundStart;
  Event<> OnBattleRoundAbilites;
  Event<BattleRoundEndEventArgs> OnBattleRoundEnd;
  Event<MatchEndEventArgs> OnMatchEnd;
  bool isVibrationOn = true;

 private:
  void CreatePlayers();
  void StartMatch();
  void StartCardRound();
  void EndCardRound();
  void PrepareBattleRound();
  void CheckBattleRoundEnd(BattleRoundEndEventArgs args);
  Task<> CheckEndMatch();
  Routine CounterToDeactivate(Ref<ParticleSystem> effect);

  std::array<Template, NUMBER_OF_PLAYERS> vfxTemplates;
  std::vector<std::shared_ptr<Player>> players;
  State state = State::NOT_INIT;
  int currentCardRound = 0;
  int currentRound = 0;
  int lastLoserId = kNoSide;
  int survivorBonus = 0;

  FIELDS(GameplayManager, (SingletonComponent), vfxTemplates)
};

}  // namespace brontel
