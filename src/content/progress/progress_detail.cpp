/*
 * Resolves the ids that a milestone stores into objects on first use and keeps the results: the
 * contents and the condition by owning pointers, the track by a weak one. Whoever changes an id
 * must therefore also drop or replace what was resolved from it.
 */
#include "content/progress/progress_detail.h"

#include "content/progress/stat_progress_asset.h"
#include "content/progress/unlock_content_asset.h"

namespace korvel {

std::string ProgressDetail::ToString() const { return fmt::format("({},{})", statValue, requireValue); }

std::shared_ptr<StatProgressGroupDetail> ProgressDetail::Group() const {
  // The track owns its milestones, so a strong pointer back would form a cycle that is never
  // freed. After a failed lookup the pointer still counts as expired, and the next call searches
  // again.
  if (_group.expired()) _group = StatProgressAsset::Ins()->FindGroup(groupId);
  return _group.lock();
}

std::shared_ptr<ProgressDetail> ProgressDetail::Next() const {
  const auto track = Group();
  return track ? track->After(*this) : nullptr;
}

float ProgressDetail::StepToNext() const {
  const auto next = Next();
  return next ? static_cast<float>(next->requireValue - requireValue) : 0;
}

const SharedList<UnlockContentDetail>& ProgressDetail::UnlockContents() const {
  if (!_unlockContents) {
    // Engages the optional even when there are no ids, so an empty list also counts as resolved.
    _unlockContents.emplace();
    for (const int contentId : unlockContentIds)
      _unlockContents->push_back(UnlockContentAsset::Ins()->FindContent(contentId));
  }
  return *_unlockContents;
}

std::shared_ptr<UnlockConditionDetail> ProgressDetail::UnlockCondition() const {
  if (!_unlockCondition && unlockConditionId != kNoId) {
    _unlockCondition = UnlockContentAsset::Ins()->FindCondition(unlockConditionId);
  }
  return _unlockCondition;
}

void ProgressDetail::SetUnlockCondition(std::shared_ptr<UnlockConditionDetail> condition) {
  unlockConditionId = condition ? condition->id : kNoId;
  _unlockCondition = std::move(condition);
}

std::string ProgressDetail::UnlockConditionName() const {
  return UnlockCondition() ? _unlockCondition->name : kNoConditionName;
}

}  // namespace korvel
