/*
 * Shows where the player stands within a level of a track, with an optional second bar for
 * buffered progress, lines for the milestones and the next reward. OnFirstFrame binds the track,
 * draws the first state and subscribes; after that OnNotify calls UpdateProgress when autoUpdate
 * is set. On an accumulatable track, a change of level runs the bar to its end and leaves the rest
 * to StartLevel, while progress within a level goes straight to the bars.
 */
#include "features/tracks/ui_user_progressor.h"

#include "core/text/string_ext.h"
#include "economy/common/scopes.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

int IntStat(int statId) { return UserData::Stat(statId).AsInt(); }

// Takes the first match in list order, so the list should ascend. A threshold equal to the value
// counts as reached: 10, 20 and 30 with a value of 20 give 30. Null if none lies above.
std::shared_ptr<ProgressDetail> FirstAbove(const SharedList<ProgressDetail>& milestones, int value,
                                           int ProgressDetail::* threshold = &ProgressDetail::requireValue) {
  const auto found =
      std::ranges::find_if(milestones, [&](const auto& milestone) { return (*milestone).*threshold > value; });
  return found == milestones.end() ? nullptr : *found;
}

}  // namespace

void UIUserProgressor::OnFirstFrame() {
  if (stat == kNoId) return;
  lastValue = IntStat(stat);
  progressGroup = StatProgressAsset::Ins()->FindGroupByStat(stat);
  if (!progressGroup || !progressor) return;
  const Range range = progressGroup->GetRange(lastValue);
  SetRange(*progressor, range, lastValue);
  bufferStat = progressGroup->type == StatProgressType::Active ? progressGroup->bufferedStatId
                                                               : progressGroup->bufferedProgressId;
  // Takes both a buffered id on the track and a bar to show it on.
  useBuffer = bufferStat != kNoId && bufferProgressor;
  if (useBuffer) SetRange(*bufferProgressor, range, IntStat(bufferStat));
  ShowLevel();
  Localization::OnLanguageChanged().Add(this, &UIUserProgressor::ShowLevel);
  // Without autoUpdate, OnNotify does nothing, so the lines and the reward are first filled in
  // here.
  if (!autoUpdate) UpdateProgress();
  UserData::Ins().Subscribe(this, {IdScope(progressGroup->statId), IdScope(progressGroup->progressId)});
}

void UIUserProgressor::OnNotify(IObservable&, const Scopes&) {
  if (autoUpdate) UpdateProgress();
}

void UIUserProgressor::SetRange(Progressor& bar, Range range, int value) {
  bar.SetMax(range.max);
  bar.SetMin(range.min);
  bar.SetValue(static_cast<float>(value));
}

void UIUserProgressor::SetTargetText(const std::string& text) {
  if (target) target->SetText(StringExt::ToLocalized(prefix) + text + StringExt::ToLocalized(suffix));
}

void UIUserProgressor::UpdateProgress() {
  if (!progressGroup) return;
  if (progressGroup->accumulatable) UpdateAccumulatedProgress();
  UpdateReward();
}

void UIUserProgressor::UpdateAccumulatedProgress() {
  const int level = IntStat(progressGroup->statId);
  if (level != lastValue) {
    const bool rose = level > lastValue;
    lastValue = level;
    // Runs to the end of the old range, full after a rise and empty after a fall. The new range
    // waits for StartLevel, or the bar would change scale in mid-move.
    progressor->SetValue(rose ? progressor->Max() : progressor->Min());
    tween::After(this, progressor->animationDuration, [this, rose] { StartLevel(rose); }).InRealTime();
    return;
  }
  progressor->SetValue(static_cast<float>(IntStat(progressGroup->progressId)));
  UpdateLines();
  if (useBuffer) bufferProgressor->SetValue(static_cast<float>(IntStat(bufferStat)));
}

void UIUserProgressor::StartLevel(bool rose) {
  const Range range = progressGroup->GetRange(lastValue);
  progressor->SetMax(range.max);
  progressor->SetMin(range.min);
  // Jumps to the end at which the new level is entered, then moves on from there. After a rise
  // into a range of 0 to 200 with 30 gained, the bar snaps to 0 and climbs to 30.
  progressor->InstantSetValue(rose ? range.min : range.max);
  progressor->SetValue(static_cast<float>(IntStat(progressGroup->progressId)));
  ShowLevel();
  UpdateLines();
  if (useBuffer) SetRange(*bufferProgressor, range, IntStat(bufferStat));
}

int UIUserProgressor::ShownProgress() const { return IntStat(useBuffer ? bufferStat : progressGroup->progressId); }

// Takes a fraction from 0 to 1 and runs across the container, unless the target image fills
// vertically.
Vec2 UIUserProgressor::PointAlongBar(float fraction) const {
  const Rect bar = lineContainer->LocalRect();
  if (targetImage && targetImage->fill == FillMethod::Vertical) return {0, Lerp(bar.min.y, bar.max.y, fraction)};
  return {Lerp(bar.min.x, bar.max.x, fraction), 0};
}

void UIUserProgressor::UpdateLines() {
  if (!lineContainer) return;
  // Lines are reused between levels, so those left over from a level with more milestones have to
  // vanish.
  for (const Ref<Node>& line : lineContainer->Children()) line->SetActive(false);
  const SharedList<ProgressDetail> milestones = progressGroup->FindLinkedProgresses(lastValue);
  const auto next = FirstAbove(milestones, ShownProgress());
  // Child 0 is only the template and stays hidden. Four milestones give three lines, at 0.25, 0.5
  // and 0.75 of the bar.
  for (int index = 1; index < std::ssize(milestones); ++index) {
    while (lineContainer->ChildCount() <= index) Template(lineContainer->Child(0)).Instantiate(lineContainer);
    Node& line = lineContainer->Child(index);
    line.SetActive(true);
    line.SetLocalPosition(PointAlongBar(static_cast<float>(index) / static_cast<float>(milestones.size())));
    if (cursor && milestones[index] == next) cursor->SetPosition(line.Position());
  }
  // With every milestone reached, the cursor goes to the far end of the bar.
  if (cursor && !next) cursor->SetPosition(lineContainer->ToWorld(PointAlongBar(1)));
}

// The type decides what is compared. An active track holds its stat against requireValue, an
// accumulatable one holds the shown progress against it, and the rest hold the stat against
// statValue.
std::shared_ptr<ProgressDetail> UIUserProgressor::NextMilestone() const {
  const StatProgressGroupDetail& track = *progressGroup;
  if (track.type == StatProgressType::Active) return FirstAbove(track.progresses, IntStat(track.statId));
  const auto milestones = track.linkedProgress ? track.FindLinkedProgresses(lastValue) : track.progresses;
  if (track.accumulatable) return FirstAbove(milestones, ShownProgress());
  return FirstAbove(milestones, IntStat(track.statId), &ProgressDetail::statValue);
}

void UIUserProgressor::UpdateReward() {
  if (!rewards) return;
  // Once no milestone is left, the last reward stays on display.
  if (const auto next = NextMilestone()) rewards->SetData(next->reward);
}

}  // namespace korvel
