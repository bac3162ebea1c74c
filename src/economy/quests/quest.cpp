/*
 * Tells what a quest requires and accepts, whether that is one action, several actions or a stat,
 * and moves its progress. Its group is looked up in UserQuest at each call.
 */
#include "economy/quests/quest.h"

#include "economy/quests/user_quest.h"

namespace korvel {

std::shared_ptr<QuestDetail> Quest::GetDetail() const { return QuestAsset::Ins()->Find(detailId); }

std::shared_ptr<QuestGroup> Quest::QuestGroup() const { return UserQuest::Ins().FindGroup(GroupId()); }

std::shared_ptr<RewardDetail> Quest::Reward() const {
  const auto group = QuestGroup();
  return group ? group->GetReward(*this) : nullptr;
}

bool Quest::ContainsAction(int actionId) const {
  if (!IsUseMultiRequires()) return ActionRequire().action.id == actionId;
  return std::ranges::count(ActionRequires().actions, actionId, &ActionDetail::id) > 0;
}

bool Quest::Accepts(const ActionData& action) const {
  return IsUseMultiRequires() ? ActionRequires().Satify(action) : ActionRequire().Satify(action);
}

std::int64_t Quest::RequireValue() const {
  // Several actions take precedence over a stat, and a stat over the single action.
  if (IsUseMultiRequires()) return ActionRequires().count;
  return StatRequire().statId != kNoId ? StatRequire().value : ActionRequire().count;
}

void Quest::UpdateProgress(std::int64_t value) {
  // From a progress of 5, a value of 8 gives {8, 5}, while a value of 3 changes neither part.
  if (value > progress.value) progress = {value, progress.value};
}

void Quest::SetClaimed(bool value) {
  claimed = value;
  Notify();
}

}  // namespace korvel
