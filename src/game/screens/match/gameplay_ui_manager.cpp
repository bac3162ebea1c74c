/*
 * Stands between the match's logic and its views: deals, picks, rounds and heart changes come in,
 * are played out as timed animations, and are then reported onward. Its own events are bound to
 * the managers in OnEnabled, so the logic moves on only when the wait before an event is over. A
 * click on a slot goes to the CardManager, and the pick comes back through SelectCardAction. The
 * deal and the pick share dealtCount, which says how many slots are in use.
 */
#include "game/screens/match/gameplay_ui_manager.h"

#include "engine/flow/messages.h"
#include "engine/flow/popup.h"
#include "engine/input/pointer.h"
#include "engine/tween/tweens.h"
#include "game/battle/match/card_manager.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/match_manager.h"
#include "game/battle/match/player.h"
#include "game/model/config/game_config.h"
#include "game/screens/match/cards/ui_card_ingame.h"
#include "game/screens/match/cards/ui_card_selection.h"
#include "game/screens/match/hud/ui_in_match.h"

namespace brontel {
namespace {

constexpr double kFirstCardDelay = 0.5;
constexpr double kCardInterval = 0.1;
constexpr double kCardsSettleSeconds = 0.5;
constexpr double kPickSeconds = 1;
constexpr float kBonusSeconds = 0.5f;

constexpr double kBannerDelay = 1;
constexpr float kBannerTravel = 1000;
constexpr float kBannerInSeconds = 0.5f;
constexpr float kBannerStaySeconds = 0.75f;
constexpr float kBannerOutSeconds = 0.25f;
constexpr float kLostHeartDelay = 0.1f;

const GameEventNameConfig& Names() { return GameConfig::Ins()->gameEventNameConfig; }

}  // namespace

void GameplayUIManager::OnEnabled() {
  // Made once and kept when this component is disabled, so the slots do not get a second click
  // handler on the next enabling.
  if (!uiCardSelection) CreateCardSelection();
  OnFinishedCardSelected.Add(this, [](auto pick) { CardManager::Ins()->TriggerFinishedSelectingCard(pick); });
  OnBattleRoundStart.Add(this, [](auto round) { GameplayManager::Ins()->TriggerBattleRoundStart(round); });
  OnBattleRoundAbilities.Add(this, [] { GameplayManager::Ins()->TriggerRoundAbilities(); });
  OnBattleRoundEnd.Add(this, &GameplayUIManager::RoundEndTransition);
  OnMatchEnd.Add(this, [](auto change) { MatchManager::Ins()->EndMatch(change); });
  Messages::On(Names().RoundTransitionEnd).Add(this, &GameplayUIManager::TriggerStartCardRound);
}

void GameplayUIManager::OnDisabled() {
  OnFinishedCardSelected.RemoveAllOf(this);
  OnBattleRoundStart.RemoveAllOf(this);
  OnBattleRoundAbilities.RemoveAllOf(this);
  OnBattleRoundEnd.RemoveAllOf(this);
  OnMatchEnd.RemoveAllOf(this);
  Messages::On(Names().RoundTransitionEnd).Remove(this, &GameplayUIManager::TriggerStartCardRound);
}

void GameplayUIManager::CreateCardSelection() {
  uiCardSelection = Popups::Create("CardSelection")->GetNode().Get<UICardSelection>();
  uiDisplayedCards = uiCardSelection->GetUIDisplayedCards();
  for (int index = 0; const Ref<UICardIngame>& slot : uiDisplayedCards) {
    // The index is copied and then raised in the capture itself, so each button keeps its own
    // place: 0, 1, 2 and so on.
    slot->GetButton().onClick.Add(this, [index = index++] { CardManager::Ins()->PlayerSelectCard(kUserSide, index); });
  }
}

void GameplayUIManager::SetUIInMatch(Ref<UIInMatch> view) { uiInMatch = std::move(view); }

void GameplayUIManager::SetUpAction(MatchStartEventArgs) { Setup(); }

Task<> GameplayUIManager::Setup() {
  battleText->SetEnabled(false);
  battleLayoutRect->SetActive(false);
  co_await uiCardSelection->HidePopup();
  opponentUI->SetActive(false);
}

void GameplayUIManager::DisplayCardAction(CardDealedEventArgs card) {
  if (card.playerId == kUserSide) {
    DisplayCard(card);
  } else if (card.playerId == card.lastLoserId) {
    // Of the opponent's deal only the bonus is shown, and only if the opponent lost last.
    ShowOpponentBonus();
  }
}

Task<> GameplayUIManager::DisplayCard(CardDealedEventArgs card) {
  // Grows with the deal but stops at the number of slots: with three slots, indices 0, 1 and 2
  // give 1, 2 and 3, and index 3 still gives 3.
  dealtCount = std::min(card.cardIndex + 1, static_cast<int>(uiDisplayedCards.size()));
  uiCardSelection->ShowPopup();
  // Cards dealt together appear one after another: index 0 after 0.5 seconds, 1 after 0.6, 2 after
  // 0.7.
  co_await RealSeconds(kFirstCardDelay + kCardInterval * card.cardIndex);
  if (card.lastLoserId == kUserSide) uiCardSelection->SetActiveBonusText(true);
  if (card.cardIndex >= dealtCount) co_return;

  if (card.cardIndex == 0) GameEvents::Send(Names().ShowTimer);
  uiDisplayedCards[card.cardIndex]->SetCard(*card.cardSO);
  uiDisplayedCards[card.cardIndex]->ShowCard();

  if (!card.isLastCard) co_return;
  co_await RealSeconds(kCardsSettleSeconds);
  // The buttons open together after the last card, so nothing can be picked from a half-dealt
  // hand.
  for (int i = 0; i < dealtCount; ++i) uiDisplayedCards[i]->SetButtonInteractable(true);
}

void GameplayUIManager::ShowOpponentBonus() {
  opponentUI->SetActive(true);
  // This runs for each card of the opponent's deal. Finishing the running tweens first lets the
  // punch start from the resting place and not from a shifted one.
  tween::Complete(opponentUI);
  opponentUI->SetUniformScale(0);
  tween::PunchPosition(*opponentUI, {0, 10}, kBonusSeconds);
  tween::Scale(*opponentUI, 1, kBonusSeconds).SetEase(Ease::OutBack);
}

void GameplayUIManager::DeactivateCardButtons() {
  for (const Ref<UICardIngame>& slot : uiDisplayedCards) slot->SetButtonInteractable(false);
}

void GameplayUIManager::SelectCardAction(CardSelectedEventArgs pick) { SelectCard(pick); }

Task<> GameplayUIManager::SelectCard(CardSelectedEventArgs pick) {
  if (pick.playerId == kUserSide) {
    // Before any wait, or the countdown could run out on a card that is already picked.
    GameEvents::Send(Names().HideTimer);
    if (pick.lastLoserId == kUserSide) {
      uiCardSelection->SetActiveBonusText(false);
      co_await RealSeconds(kBonusSeconds);
    }
    for (int i = 0; i < dealtCount; ++i) {
      i == pick.cardIndex ? uiDisplayedCards[i]->SelectCard() : uiDisplayedCards[i]->RemoveCard();
    }
    // Gives the slots' leaving animations time to play before the popup is switched off around
    // them.
    co_await RealSeconds(kPickSeconds);
    co_await uiCardSelection->HidePopup();
    Pointer::ClearSelection();
  } else if (pick.playerId == pick.lastLoserId) {
    tween::Scale(*opponentUI, 0, kBonusSeconds).SetEase(Ease::InBack);
    co_await RealSeconds(kBonusSeconds);
    opponentUI->SetActive(false);
  }
  // Sent for either side. An opponent without a bonus gets here with no wait at all, the user only
  // after the popup has gone.
  OnFinishedCardSelected(
      {.playerId = pick.playerId, .cardIndex = pick.cardIndex, .isBonusCard = pick.lastLoserId != kNoSide});
}

void GameplayUIManager::PrepareBattleRoundAction(BattleRoundStartEventArgs round) { PrepareBattleRound(round); }

Task<> GameplayUIManager::PrepareBattleRound(BattleRoundStartEventArgs round) {
  co_await RealSeconds(kBannerDelay);
  battleText->SetTerm("TXT_MATCH_ROUND");
  battleText->SetParameter("round", std::to_string(round.round));
  battleText->SetEnabled(true);
  battleLayoutRect->SetActive(true);
  co_await PassBanner();

  battleText->SetTerm("TXT_MATCH_FIGHT");
  // Sent between the banners, so the fight starts while the second one passes. Counted from the
  // call, the round starts after about 2 seconds and the abilities after about 3.
  OnBattleRoundStart(round);
  co_await PassBanner();
  battleText->SetEnabled(false);
  OnBattleRoundAbilities();
}

Task<> GameplayUIManager::PassBanner() {
  // Only starts the tweens; the caller does the waiting.
  const auto travel = [this](float y, float alpha, float seconds, Ease ease) {
    tween::AnchoredMove(*battleLayoutRect, {0, y}, seconds).SetEase(ease);
    tween::Field(*canvasGroup, canvasGroup->alpha, alpha, seconds).SetEase(ease);
  };
  // The same node and canvas group serve both banners, so each pass must drop old tweens and start
  // again from below, transparent.
  tween::Kill(battleLayoutRect);
  tween::Kill(canvasGroup);
  battleLayoutRect->SetAnchoredPosition({0, -kBannerTravel});
  canvasGroup->alpha = 0;
  travel(0, 1, kBannerInSeconds, Ease::OutBack);
  // This time includes the 0.5 seconds of the entry, so the banner rests for 0.25 before it
  // leaves, and a whole pass takes 1 second.
  co_await RealSeconds(kBannerStaySeconds);
  travel(kBannerTravel, 0, kBannerOutSeconds, Ease::InBack);
  co_await RealSeconds(kBannerOutSeconds);
}

void GameplayUIManager::UpdatePlayerHeart(HeartChangedEventArgs change) {
  if (!uiInMatch) return;
  uiInMatch->SetPlayerHeart(change.playerId, change.heart);
  // A full count is the filling of the hearts, not a loss. If players began with 3, then 3 would
  // only be drawn, 2 and 1 would end the round, and 0 would end the match.
  if (change.heart == Player::GetInitialHp()) return;
  if (change.heart != 0) {
    StartEndRoundTransition(change);
  } else {
    OnMatchEnd(change);
  }
}

void GameplayUIManager::StartEndRoundTransition(HeartChangedEventArgs change) {
  Messages::Send(Names().RoundTransitionStart);
  // The order is fixed: the transition message, the end of the round, and 0.1 seconds later the
  // lost heart.
  OnBattleRoundEnd();
  AnnounceLostHeart(change);
}

Routine GameplayUIManager::AnnounceLostHeart(HeartChangedEventArgs change) {
  co_await Seconds(kLostHeartDelay);
  OnEndRoundTransition(change);
}

void GameplayUIManager::RoundEndTransition() { GameEvents::Send(Names().EndRound); }

void GameplayUIManager::TriggerStartCardRound() { GameplayManager::Ins()->TriggerStartCardRound(); }

void GameplayUIManager::UpdatePlayerName(std::string name, int playerIndex) {
  // SetUIInMatch must have handed over the view before names and icons arrive.
  uiInMatch->SetPlayerName(name, playerIndex);
}

void GameplayUIManager::UpdatePlayerIcon(int iconId, int playerIndex) { uiInMatch->SetPlayerIcon(iconId, playerIndex); }

}  // namespace brontel
