/*
 * Moves a match through its states and tells the view, the sounds and the listeners about each
 * step. InitializeGame creates the players and deals the first cards; from then on
 * CheckIfAllPlayersSelected decides after each used card whether to deal again or prepare the
 * battle. Battle rounds are started and ended from outside through the Trigger methods. The end of
 * one either leaves the match waiting for TriggerStartCardRound or records the result. The last
 * loser's id and the card round counter together tell a comeback deal from a normal one.
 */
#include "game/battle/match/gameplay_manager.h"

#include "core/pool_system.h"
#include "engine/draw/world/particle_system.h"
#include "engine/flow/messages.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/match/card_manager.h"
#include "game/battle/match/match_outcome.h"
#include "game/battle/match/match_view.h"
#include "game/battle/round/round_manager.h"
#include "game/battle/troops/troop_animation.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/sound/sound_manager.h"
#include "game/model/sound/sound_settings.h"
#include "platform/device/haptics.h"
#include "playerdata/records/save_together.h"

namespace brontel {
namespace {

constexpr int kDiamondsPerSurvivor = 2;

Event<>& OnStartMatch() { return Messages::On(GameConfig::Ins()->gameEventNameConfig.StartMatch); }

}  // namespace

void GameplayManager::OnEnabled() {
  isVibrationOn = SoundSettings::IsVibrationOn();
  OnStartMatch().Add(this, &GameplayManager::InitializeGame);
}

void GameplayManager::OnDisabled() { OnStartMatch().Remove(this, &GameplayManager::InitializeGame); }

void GameplayManager::InitializeGame() {
  if (state != State::NOT_INIT) return;
  // Comes before any card is dealt, so that the picks of this match draw on the new seed.
  Utils::SeedMatchChance(static_cast<std::uint64_t>(GameManager::Ins()->MatchCounter()));
  CreatePlayers();
  state = State::INIT;
  currentCardRound = currentRound = survivorBonus = 0;
  lastLoserId = kNoSide;
  // StartMatch deals at once, so the seats must exist by then.
  CardManager::Ins()->Initialized(players);
  StartMatch();
}

void GameplayManager::CreatePlayers() {
  GameManager& game = *GameManager::Ins();
  const std::array profiles = {game.GetUserProfile(), game.GetOpponentProfile()};
  // Thrown before the old players are cleared and while the state is still NOT_INIT, so a later
  // StartMatch message can try again.
  if (!profiles[kUserSide] || !profiles[kOpponentSide]) throw NullReferenceError("A match needs both profiles");
  MatchView& view = MatchView::Current();
  players.clear();
  for (const int side : kSides) {
    Player& player =
        *players.emplace_back(std::make_shared<Player>(side, profiles[side]->UserName, profiles[side]->IconId));
    player.onHeartChanged.Add(&view, &MatchView::UpdatePlayerHeart);
    view.UpdatePlayerName(player.GetName(), side);
    view.UpdatePlayerIcon(player.GetIconId(), side);
  }
}

void GameplayManager::StartMatch() {
  state = State::WAIT_CARD_ROUND;
  MatchView::Current().SetUpAction({players});
  SoundManager::Ins()->PlayMatchStartSound();
  OnMatchStart({players});
  for (const auto& player : players) player->CheckMatchStart();
  StartCardRound();
}

void GameplayManager::TriggerStartCardRound() {
  if (state == State::WAIT_CARD_ROUND) StartCardRound();
}

void GameplayManager::StartCardRound() {
  state = State::CARD_ROUND;
  // The counter is 0 only before the first normal deal of a round. The comeback deal returns
  // without raising it, so three normal deals still follow.
  if (currentCardRound == 0 && lastLoserId != kNoSide) {
    GetPlayer(lastLoserId).NewSelectCardRound();
    CardManager::Ins()->SetupBonusComback(lastLoserId);
    return;
  }
  ++currentCardRound;
  for (const auto& player : players) player->NewSelectCardRound();
  CardManager::Ins()->SetupNewCardRound();
  OnCardRoundStart({currentCardRound});
}

void GameplayManager::CheckIfAllPlayersSelected() {
  // A set loser id means that the pick just made was the extra one, for which the other side has
  // nothing to pick. The id must be cleared before StartCardRound, or that would deal the comeback
  // again.
  if (lastLoserId != kNoSide) {
    lastLoserId = kNoSide;
    StartCardRound();
  } else if (std::ranges::all_of(players, &Player::IsCardSelected)) {
    EndCardRound();
  }
}

void GameplayManager::EndCardRound() {
  // The picks of card rounds 1 and 2 lead to another deal, those of 3 to the battle.
  if (currentCardRound < NUMBER_OF_CARD_ROUNDS) {
    StartCardRound();
  } else {
    PrepareBattleRound();
  }
}

void GameplayManager::PrepareBattleRound() {
  state = State::WAIT_BATTLE_ROUND;
  // Back to 0, so that the next StartCardRound can notice a loser.
  currentCardRound = 0;
  ++currentRound;
  MatchView::Current().PrepareBattleRoundAction({currentRound});
  OnBattleRoundPrepare({currentRound});
}

void GameplayManager::TriggerBattleRoundStart(BattleRoundStartEventArgs args) {
  state = State::BATTLE_ROUND;
  RoundManager::Ins()->StartRound();
  SoundManager::Ins()->PlayBattleStartSound();
  OnBattleRoundStart(args);
}

void GameplayManager::TriggerRoundAbilities() {
  RoundManager::Ins()->ActivateAbilities();
  OnBattleRoundAbilites();
}

void GameplayManager::TriggerBattleRoundEnd(BattleRoundEndEventArgs args) {
  SoundManager::Ins()->PlayMatchLoadSceneSound(args.lastLoserId);
  OnBattleRoundEnd(args);
  // Tested after the listeners have run, so they hear of the result even when no match is on, but
  // it then changes neither the players nor the match.
  if (state == State::NOT_INIT || state == State::END) return;
  // The players take in the result first, because CheckEndMatch reads the loser's hearts.
  for (const auto& player : players) player->CheckBattleRoundEnd(args);
  CheckBattleRoundEnd(args);
}

void GameplayManager::CheckBattleRoundEnd(BattleRoundEndEventArgs args) {
  lastLoserId = args.lastLoserId;
  // Five surviving troops of the user give 10 diamonds; a lost round gives 0.
  survivorBonus = lastLoserId == kOpponentSide ? kDiamondsPerSurvivor * args.numOfTroopLeft : 0;
  CheckEndMatch();
}

Task<> GameplayManager::CheckEndMatch() {
  if (GetPlayer(lastLoserId).GetHp() > 0) {
    // Nothing is dealt here: the next cards come with TriggerStartCardRound, which this state lets
    // through.
    state = State::WAIT_CARD_ROUND;
    co_return;
  }
  const bool isWin = lastLoserId == kOpponentSide;
  state = State::END;
  OnMatchEnd({isWin});
  Task<> recording;
  {
    // The rewards, the match counter and the streak reach the saves together, up to the upload of the record.
    const SaveTogether together("match rewards");
    MatchOutcome::SetPendingRewards(isWin, survivorBonus);
    const CardManager& cards = *CardManager::Ins();
    recording =
        MatchOutcome::Record(isWin, cards.GetMatchProfileData(kUserSide), cards.GetMatchProfileData(kOpponentSide));
  }
  // Awaited outside the block, so that the saves aren't held together for as long as the upload
  // takes.
  co_await recording;
  // Until here InitializeGame turns new matches away, which also keeps the two records in
  // CardManager from being replaced while they are being recorded.
  state = State::NOT_INIT;
  co_await GameManager::Ins()->TriggerFindOpponentProfile();
}

bool GameplayManager::IsFirstCardRoundInGame() const {
  return currentCardRound == 1 && currentRound == 0 && GameManager::Ins()->MatchCounter() == 0;
}

void GameplayManager::Init(const Troop& troop, int sideId, Vec2 position) {
  const auto effect = PoolSystem::RequireObject<ParticleSystem>(vfxTemplates.at(sideId));
  effect->GetNode().SetPosition(position);
  effect->GetNode().SetUniformScale(Utils::GetDeathSFXScale(troop));
  effect->Play();
  CounterToDeactivate(effect);
}

Routine GameplayManager::CounterToDeactivate(Ref<ParticleSystem> effect) {
  // A particle born at the very end still has its lifetime to run: a duration of 1 and a
  // lifetime.y of 0.5 make 1.5 seconds.
  co_await Seconds(effect->duration + effect->lifetime.y);
  effect->GetNode().SetActive(false);
}

void GameplayManager::Vibrate() const {
  if (isVibrationOn) platform::Haptics::Ins().Vibrate();
}

}  // namespace brontel
