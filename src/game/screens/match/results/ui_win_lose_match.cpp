/*
 * Shows what a finished match earned, offers to double the card fragments for watching an advert,
 * and starts the collecting when the user continues. The amounts come from the user's trophy
 * milestone and the reward config, at the position given by RewardIndex. Each show renews the
 * doubling offer and the continue button, and the collected flag lets the button work once per
 * show.
 */
#include "game/screens/match/results/ui_win_lose_match.h"

#include "engine/tween/tweens.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/unit_collecting_manager.h"
#include "game/model/sound/sound_manager.h"
#include "game/screens/vip/native_ads_slot.h"
#include "monetisation/ads/ads.h"

namespace brontel {
namespace {

constexpr int kDoublingSteps = 4;
constexpr float kDoublingStepSeconds = 0.25f;
constexpr double kButtonLingerSeconds = 0.3;
constexpr float kButtonShrinkSeconds = 0.5f;
constexpr int kShortestInterstitialGap = 60;

// The match's trophies have not been counted in yet, so this is the milestone in which it was played.
const ProgressConfig::TrophyMilestone& Milestone() {
  return GameConfig::Ins()->progressConfig.GetTrophyMilestoneConfig(GameManager::Ins()->UserElo());
}

void ShowInterstitialIfDue() {
  const int matches = GameManager::Ins()->MatchCounter();
  const int every = GameConfig::Ins()->TriggerInterstitialCounter;
  // With an interval of 3, matches 0, 3 and 6 are due. An interval of 0 skips the remainder, which
  // would divide by zero, and leaves only a count of 0 due.
  const bool due = (every == 0 ? matches : matches % every) == 0;
  if (due && Ads::InterstitialConfig().showTimeGap >= kShortestInterstitialGap) {
    LogInfo("Show interstitial ads at match {}", matches);
    Ads::ShowInterstitial();
  } else {
    LogInfo("Not show intersitial ads at match {}", matches);
  }
}

}  // namespace

void UIWinLoseMatch::OnEnabled() {
  continueBtn->onClick.Add(this, &UIWinLoseMatch::HideButtonAnimation);
  rewardAdsButton->onAdsRewarded.Add(this, &UIWinLoseMatch::OnAdsRewarded);
  rewardAdsButton->onAdsCanceled.Add(this, &UIWinLoseMatch::OnAdsCanceled);
}

// Mirrors OnEnabled, so that enabling the view again does not leave each handler registered twice.
void UIWinLoseMatch::OnDisabled() {
  continueBtn->onClick.RemoveAllOf(this);
  rewardAdsButton->onAdsRewarded.RemoveAllOf(this);
  rewardAdsButton->onAdsCanceled.RemoveAllOf(this);
}

void UIWinLoseMatch::OnShow() {
  BaseView::OnShow();
  SetDoublingOffered(true);
  ShowRewards();
  collected = false;
  ResetUI();
  RevealNativeAdsSlot(*this, nativeAds);
}

// The shrink from the last use may still be running and would pull the scale back to 0, so it is
// killed before the scale is set.
void UIWinLoseMatch::ResetUI() const {
  tween::Kill(buttonRect);
  buttonRect->SetUniformScale(1);
}

// Gives the amount before doubling. Milestone depends on the user's current trophies, so these
// must not change between showing the amount and doubling it.
int UIWinLoseMatch::MatchCardFragments() const { return Milestone().CardFragmentRewards.at(RewardIndex()); }

void UIWinLoseMatch::ShowRewards() const {
  int trophies = Milestone().TrophyRewards.at(RewardIndex());
  // A loss is not shown if it would take the user below the start of the milestone: with 105
  // trophies, a start of 100 and a reward of -8, the result would be 97, so the label reads 0.
  if (GameManager::Ins()->UserElo() + trophies < Milestone().From) trophies = 0;
  const int diamonds = GameConfig::Ins()->rewardConfig.EndGameRewardConfigs.Diamonds.at(RewardIndex());
  diamondRewardText->SetText(std::to_string(diamonds + GameplayManager::Ins()->GetSurvivorsBonus()));
  // A negative number brings its own minus sign, and zero stands without a sign.
  trophyEarnedText->SetText(fmt::format("{}{}", trophies > 0 ? "+" : "", trophies));
  cardFragmentRewardText->SetText(std::to_string(MatchCardFragments()));
}

// Left enabled, the button would come on again with the next advert that loads.
void UIWinLoseMatch::SetDoublingOffered(bool offered) const {
  rewardAdsButton->SetEnabled(offered);
  rewardAdsButton->GetButton().SetInteractable(offered);
}

void UIWinLoseMatch::OnAdsRewarded() {
  LogInfo("DOVRA - x2 reward");
  SetDoublingOffered(false);
  // The doubled amount is stored before the animation starts, so it does not depend on the
  // count-up reaching its end.
  GameManager::Ins()->SetBendingCardFragments(2 * MatchCardFragments());
  DoubleRewardAnim(2 * MatchCardFragments());
}

// A cancelled advert also uses up the offer, which returns with the next OnShow.
void UIWinLoseMatch::OnAdsCanceled() {
  LogInfo("DOVRA - ads canceled");
  SetDoublingOffered(false);
}

// Counts from the single amount up to the double. For 20 the label shows 12, 15, 17 and 20; the
// last step takes the total itself, so rounding cannot leave it short.
Routine UIWinLoseMatch::DoubleRewardAnim(int cardFragments) {
  if (cardFragments == 0) co_return;
  Node& label = cardFragmentRewardText->GetNode();
  const int half = cardFragments / 2;
  for (int step = 1; step <= kDoublingSteps; ++step) {
    const int shown = step == kDoublingSteps ? cardFragments : half + half * step / kDoublingSteps;
    cardFragmentRewardText->SetText(std::to_string(shown));
    // Finishes the previous punch first, so that the new one starts from the label's normal scale
    // and the punches do not add up.
    tween::Complete(&label);
    tween::PunchScale(label, Vec2(1), kDoublingStepSeconds, 5, 0).SetEase(Ease::OutBounce);
    SoundManager::Ins()->PlayTouchSound();
    co_await RealSeconds(kDoublingStepSeconds);
  }
}

Task<> UIWinLoseMatch::HideButtonAnimation() {
  // The flag is set before the first wait, so a second click during the linger or the shrink
  // cannot collect again.
  if (std::exchange(collected, true)) co_return;
  // Collecting is allowed before it is triggered, so the trigger already finds it permitted.
  GameManager::Ins()->SetUnitCollectable(true);
  UnitCollectingManager::Ins()->TriggerEndMatchCollecting();
  co_await RealSeconds(kButtonLingerSeconds);
  // The shrink is not awaited, so the advert check runs as soon as the shrink has started.
  tween::Scale(*buttonRect, 0, kButtonShrinkSeconds).SetEase(Ease::InOutSine);
  ShowInterstitialIfDue();
}

}  // namespace brontel
