/*
 * Keeps a group's points and claimed point rewards and finds the reward of its quests. Claims and
 * notifications go through UserQuest, which holds the scopes, the dirty flag and the save;
 * AddPoint fires only its own event and leaves the rest to its caller.
 */
#include "economy/quests/quest_group.h"

#include "content/layers/layer_overrides.h"
#include "core/collections/list_ext.h"
#include "economy/common/counts.h"
#include "economy/common/scopes.h"
#include "economy/quests/user_quest.h"

namespace korvel {

std::shared_ptr<QuestGroupDetail> QuestGroup::GetDetail() const { return QuestAsset::Ins()->FindGroup(id); }

std::shared_ptr<RewardDetail> QuestGroup::GetReward(const Quest& quest) const {
  const auto groupLayer = QuestAsset::Ins()->GetQuestGroupLayer(layerId, id);
  // A quest that the layer does not list keeps the reward of its definition.
  const auto layered = groupLayer ? FirstWith(groupLayer->quests, &QuestLayer::questId, quest.DetailId()) : nullptr;
  return layered ? layered->reward : quest.Detail()->reward;
}

void QuestGroup::AddPoint(int value) {
  const int before = point;
  AddToCount(point, value);
  onPointUpdated(before, point);
}

bool QuestGroup::CanClaim(int rewardPoint) const { return !ListExt::Contains(pointClaimeds, rewardPoint); }

void QuestGroup::DoClaim(int rewardPoint) {
  // A repeated claim ends here, with no notification and no save.
  if (!CanClaim(rewardPoint)) return;
  pointClaimeds.push_back(rewardPoint);
  UserQuest::Ins().DirtyAndNotify({IdScope(id)});
  UserQuest::Ins().onGroupUpdated(*this);
  UserQuest::Ins().Save();
}

void QuestGroup::Reset() {
  // The refresh time is not touched either.
  layerId = kNoId;
  completed = false;
  point = 0;
  pointClaimeds.clear();
}

void QuestGroup::Notify() const { UserQuest::Ins().Notify({IdScope(id)}); }

}  // namespace korvel
