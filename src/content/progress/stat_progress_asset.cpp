/*
 * Answers which milestone a level or an amount of progress stands at, and what span of progress a
 * level covers, by searching a track's milestones in list order. The searches by progress rely on
 * that order: milestones must be sorted by rising requireValue. The asset finds tracks by their
 * stat and raises onGroupChanged when its list of tracks changes.
 */
#include "content/progress/stat_progress_asset.h"

#include <ranges>

#include "core/collections/list_ext.h"

namespace korvel {

StatProgressGroupDetail::StatProgressGroupDetail(const StatDefinition& stat)
    : type(stat.progressType), statId(stat.id) {
  // The track takes over the stat's id, so for a track made here FindGroup and FindGroupByStat
  // accept the same number.
  id = stat.id;
  name = stat.name;
}

std::shared_ptr<ProgressDetail> StatProgressGroupDetail::FindByStatValue(int level) const {
  return FirstWith(progresses, &ProgressDetail::statValue, level);
}

// Searches from the back, so the first hit is the highest milestone reached: with requirements of
// 0, 100 and 250, a value of 180 gives the one at 100.
std::shared_ptr<ProgressDetail> StatProgressGroupDetail::FindByRequireValue(int value) const {
  return ListExt::Find(progresses | std::views::reverse,
                       [value](const auto& milestone) { return milestone->requireValue <= value; });
}

std::shared_ptr<ProgressDetail> StatProgressGroupDetail::After(const ProgressDetail& milestone) const {
  // Compares addresses, not ids, so a copy of a milestone is not found. The distance to the end is
  // 0 when it is absent and 1 for the last, and both give null.
  const auto found = std::ranges::find(progresses, &milestone, &std::shared_ptr<ProgressDetail>::get);
  return progresses.end() - found > 1 ? *std::next(found) : nullptr;
}

std::shared_ptr<StatProgressGroupDetail> StatProgressGroupDetail::LinkedGroup() const {
  return linkedProgress ? StatProgressAsset::Ins()->FindGroupByStat(progressId) : nullptr;
}

Range StatProgressGroupDetail::GetRange(int level) const {
  const auto current = FindByStatValue(level);
  if (!current) return {0, 0};
  const auto next =
      ListExt::Find(progresses, [&](const auto& milestone) { return milestone->requireValue > current->requireValue; });
  // With requirements of 100 and 250, the first level spans 100 to 250 on an accumulating passive
  // track and 0 to 250 on any other.
  const int from = type == StatProgressType::Passive && accumulatable ? current->requireValue : 0;
  return {static_cast<float>(from), static_cast<float>((next ? next : current)->requireValue)};
}

Range StatProgressGroupDetail::GetLoopRange(int value) const {
  if (stepValue == 0) return {0, 0};
  // Integer division drops the remainder: 37 with a step of 10 gives 30 to 40. The 64 bits keep
  // the upper end from overflowing near the limit of int.
  const std::int64_t from = std::int64_t{value} / stepValue * stepValue;
  return {static_cast<float>(from), static_cast<float>(from + stepValue)};
}

SharedList<ProgressDetail> StatProgressGroupDetail::FindLinkedProgresses(int level) const {
  const auto from = FindByStatValue(level);
  const auto linked = LinkedGroup();
  if (type == StatProgressType::Active || !from || !linked) return {};
  const auto next = After(*from);
  return ListExt::FindAll(linked->progresses, [&](const auto& milestone) {
    // The upper end is excluded, so a linked milestone exactly at the next level's requirement
    // belongs to that next level. The last level has no upper end.
    return milestone->requireValue >= from->requireValue && (!next || milestone->requireValue < next->requireValue);
  });
}

std::vector<int> StatProgressAsset::StatIds() const { return ListExt::Map(groups, &StatProgressGroupDetail::statId); }

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::FindGroupByStat(int statId) const {
  return FirstWith(groups, &StatProgressGroupDetail::statId, statId);
}

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::FindGroupByProgress(int statId) const {
  return FirstWith(groups, &StatProgressGroupDetail::progressId, statId);
}

std::shared_ptr<StatProgressGroupDetail> StatProgressAsset::CreateGroup(const std::shared_ptr<StatDefinition>& stat) {
  if (!stat) return nullptr;
  if (auto existing = FindGroupByStat(stat->id)) return existing;
  const auto track = groups.emplace_back(std::make_shared<StatProgressGroupDetail>(*stat));
  onGroupChanged();
  return track;
}

void StatProgressAsset::DeleteGroup(const StatDefinition& stat) {
  RemoveFirst(groups, FindGroupByStat(stat.id));
  onGroupChanged();
}

void StatProgressAsset::UpdateProgressType(const StatDefinition& stat) const {
  if (const auto track = FindGroupByStat(stat.id)) track->SetType(stat.progressType);
}

// The reference outlives the local pointer because `groups` still owns the track; do not hold it
// across DeleteGroup.
const StatProgressGroupDetail& StatProgressAsset::TrackOf(int statId) const {
  const auto track = FindGroupByStat(statId);
  if (!track) throw std::invalid_argument("Group by stat id does not exists!");
  return *track;
}

}  // namespace korvel
