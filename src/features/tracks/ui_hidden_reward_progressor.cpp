/*
 * Moves a bar through the steps of a stat's track and, with autoClaim, claims the free rewards
 * that wait. SetStat looks up the track and subscribes to its stat and progress ids, and a notice
 * then leads to UpdateProgress. That moves the bar at once through MoveBar and SetRange, but
 * claims only after progressDuration.
 */
#include "features/tracks/ui_hidden_reward_progressor.h"

#include "core/text/string_ext.h"
#include "economy/common/scopes.h"
#include "economy/progress/user_progress.h"
#include "engine/tween/tweens.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

void UIHiddenRewardProgressor::OnEnabled() {
  if (stat != kNoId) SetStat(stat);
}

void UIHiddenRewardProgressor::OnDisabled() { UserData::Ins().Unsubscribe(this); }

void UIHiddenRewardProgressor::SetStat(int statId) {
  stat = statId;
  lastValue = UserData::Stat(stat).AsInt();
  progressGroupDetail = StatProgressAsset::Ins()->FindGroupByStat(stat);
  if (!progressGroupDetail || !progressor) return;
  progressGroup = UserProgress::Ins().FindGroup(progressGroupDetail->id);
  UserData::Ins().Unsubscribe(this);
  UserData::Ins().Subscribe(this, {IdScope(progressGroupDetail->statId), IdScope(progressGroupDetail->progressId)});
}

void UIHiddenRewardProgressor::UpdateProgress() {
  const int value = UserData::Stat(stat).AsInt();
  // The exchange stores the new value and hands back the old one: from 40 to 55, change is 15 and
  // lastValue is 55, which MoveBar reads next.
  const int change = std::abs(value - std::exchange(lastValue, value));
  if (progressor) MoveBar(change);
  tween::After(this, progressDuration, [this] {
    // Read when the delay ends, so a switch made during the animation still counts.
    if (!autoClaim) return;
    if (const auto granted = ClaimRewards()) onClaimReward(*granted);
  }).InRealTime();
}

void UIHiddenRewardProgressor::MoveBar(int change) {
  const auto showCurrentStep = [this] {
    SetRange(*progressor, progressGroupDetail->GetLoopRange(lastValue), lastValue);
  };
  const int stepEnd = static_cast<int>(progressor->Max());
  progressor->animationDuration = progressDuration;
  // At 80 of 100, a change of 15 falls short of the 20 left and shows the current step directly. A
  // change of 30 first fills the bar to 100 and shows the new step afterwards.
  if (progressDuration <= 0 || change < stepEnd - static_cast<int>(progressor->Value())) return showCurrentStep();
  SetRange(*progressor, {progressor->Min(), progressor->Max()}, stepEnd);
  tween::After(this, progressDuration, [this, showCurrentStep] {
    // Shortens only the second move; the next MoveBar sets the full duration again.
    progressor->animationDuration /= 2;
    showCurrentStep();
  }).InRealTime();
}

void UIHiddenRewardProgressor::SetRange(Progressor& bar, Range range, int value) {
  bar.SetMax(range.max);
  bar.SetMin(range.min);
  // Has to be read before SetValue, as the text counts from the old value to the new one.
  const int from = static_cast<int>(bar.Value());
  bar.SetValue(static_cast<float>(value));
  if (!progressText) return;
  counting.Kill();
  counting = tween::Between(this, from, value, bar.animationDuration,
                            [this, range](int step) { SetProgressText(range, step); });
}

void UIHiddenRewardProgressor::SetProgressText(Range range, int value) {
  if (!progressText) return;
  // In a step from 100 to 150, a value of 120 reads "20/50" with the ratio display and "120/150"
  // without it.
  const float origin = useRatioDisplay ? range.min : 0;
  progressText->SetText(StringExt::Format("{0}/{1}", static_cast<float>(value) - origin, range.max - origin));
}

std::optional<ConsumedRewards> UIHiddenRewardProgressor::ClaimRewards() {
  std::vector<int> ids = ProgressGroup()->CanClaims();
  if (ids.empty()) return std::nullopt;
  std::ranges::sort(ids);
  ConsumedRewards all;
  for (const int id : ids) {
    const auto granted = UserProgress::Ins().ClaimAndReturnConsumedRewards(ProgressGroup()->Id(),
                                                                           ProgressGroupDetail()->Find(id), false);
    // A claim that returns nothing is skipped, so the result can hold an empty list; nullopt means
    // that no milestone waited.
    if (granted) std::ranges::copy(granted->list, std::back_inserter(all.list));
  }
  return all;
}

}  // namespace korvel
