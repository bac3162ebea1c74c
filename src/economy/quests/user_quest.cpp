/*
 * Runs the active quests: it moves their progress from actions and stats and settles claims with
 * points, rewards, follow-up quests and the completion of groups. DoAction gathers the candidates
 * and Advance applies the action to them, while a stat comes in through a handler registered for
 * each quest that requires one and ends in UpdateQuestByStat. DoClaim checks the quest and saves
 * afterwards; Claim does the work between, in an order that its steps depend on.
 */
#include "economy/quests/user_quest.h"

#include "core/collections/list_ext.h"
#include "economy/common/map_helpers.h"
#include "economy/common/scopes.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {

void UserQuest::OnLoad() {
  CatalogueRecords::OnLoad();
  // Quests read from the save have not passed through CreateNew, so they get their handlers here.
  // One that is registered already is skipped by RegisterStatHandler.
  for (const auto& quest : ValuesOf(datas)) RegisterStatHandler(*quest);
  AddCloudHandlers();
}

bool UserQuest::AutoCreateNewGroup(const QuestGroupDetail& groupDetail) const {
  // A group that is refreshed on time is left out even if activeOnLoad is set.
  return groupDetail.activeOnLoad && groupDetail.refreshConfig.type != QuestRefeshType::OnTime;
}

bool UserQuest::CanCreateData(const QuestDetail& detail, const QuestGroup& group) const {
  // RemoveClaimed fills removedQuests, so a quest removed on its claim is not made again.
  return detail.activeOnLoad && !ListExt::Contains(group.removedQuests, detail.id);
}

std::shared_ptr<Quest> UserQuest::CreateNew(const QuestDetail& detail) {
  const auto quest = std::make_shared<Quest>(detail);
  RegisterStatHandler(*quest);
  return quest;
}

std::shared_ptr<QuestGroup> UserQuest::CreateNewGroup(const QuestGroupDetail& groupDetail) {
  return std::make_shared<QuestGroup>(groupDetail);
}

SharedList<Quest> UserQuest::FindByAction(int actionId) const {
  return ListExt::FindAll(ValuesOf(datas), [actionId](const auto& quest) { return quest->ContainsAction(actionId); });
}

bool UserQuest::HaveReward(int groupId) {
  return ListExt::HaveAny(FindByGroup(groupId),
                          [](const auto& quest) { return quest->CanClaim() && !quest->Claimed(); });
}

bool UserQuest::HavePointReward(int groupId) const {
  const auto group = FindGroup(groupId);
  if (!group || !group->Detail()->pointEnabled) return false;
  // With 60 points, a reward at 50 waits until 50 is among the claimed keys. Claiming it does not
  // spend the points.
  return ListExt::HaveAny(group->Detail()->pointRewards, [&](const auto& reward) {
    return reward->point <= group->Point() && group->CanClaim(reward->point);
  });
}

void UserQuest::DoAction(const ActionData& action, std::int64_t value, std::optional<SharedList<Quest>> quests) {
  // A list given by the caller is taken as it is, claimed quests included; only the default one is
  // filtered.
  if (!quests) {
    quests = Ins().FindByAction(action.id);
    std::erase_if(*quests, [](const auto& quest) { return quest->Claimed(); });
  }
  Ins().Advance(action, value, *quests);
}

void UserQuest::Advance(const ActionData& action, std::int64_t value, const SharedList<Quest>& candidates) {
  SharedList<Quest> updated;
  Scopes groupScopes;
  SharedList<QuestGroup> groupsWithNewPoints;
  for (const auto& quest : candidates) {
    dirty = true;
    if (!quest->Accepts(action)) continue;
    quest->AddProgress(value);
    if (ClaimAutomatically(*quest)) AddOnce(groupsWithNewPoints, quest->QuestGroup());
    quest->Notify();
    updated.push_back(quest);
    // Three advanced quests of one group give one scope here, and it is notified once after the
    // loop, when all of them have moved.
    AddOnce(groupScopes, IdScope(quest->GroupId()));
  }
  Notify(groupScopes);
  for (const auto& group : groupsWithNewPoints) onGroupUpdated(*group);
  if (!updated.empty()) onQuestUpdated(updated);
}

// Such a claim gives the points and nothing else, and does not complete the group.
bool UserQuest::ClaimAutomatically(Quest& quest) {
  const auto group = quest.QuestGroup();
  const bool automatic = group && group->Detail()->pointAutoClaimed && quest.Detail()->pointEnabled;
  // Advance runs this after each step of progress, so the claimed flag is what keeps the points
  // from being given twice.
  if (!automatic || !quest.CanClaim() || quest.Claimed()) return false;
  quest.SetClaimed(true);
  group->AddPoint(quest.Detail()->point);
  return true;
}

void UserQuest::DoClaim(std::shared_ptr<Quest> quest, int rewardMultiply) {
  // The last test compares pointers: a quest that has been removed, or replaced by a new one of
  // the same definition, is refused even though its own state would let it through.
  if (!quest || !quest->CanClaim() || quest->Claimed() || Ins().Find(quest->DetailId()) != quest) return;
  Ins().Claim(quest, rewardMultiply);
  Ins().Save();  // As the grant was, or a crash would bring the quest back unclaimed.
}

void UserQuest::Claim(const std::shared_ptr<Quest>& quest, int rewardMultiply) {
  const QuestDetail& detail = *quest->Detail();
  const auto group = quest->QuestGroup();
  const QuestGroupDetail& groupDetail = *group->Detail();

  // The flag goes first because later steps rely on it: a nested DoClaim for this quest is
  // refused, and UpdateGroupCompleted counts the quest as claimed.
  quest->SetClaimed(true);
  CoreHandler::DoAction(ActionDefinition::CompleteQuestAction(group->Id()), 1);
  // Follow-ups come before the completion check, so a group whose last quest brings new ones into
  // it is not complete yet.
  const SharedList<Quest> followUps = ActiveQuestInGroup(*group, detail.activeOnCompleteds);
  if (detail.removeOnClaimed) RemoveClaimed(quest, *group);
  onQuestUpdated({quest});
  if (groupDetail.pointEnabled) group->AddPoint(detail.point);
  // Without points the reward is granted whatever pointRewardOnly says; with points, that flag
  // leaves the points alone. This has to precede UpdateGroupCompleted, which can redraw or remove
  // the group through which Reward is looked up.
  if (!groupDetail.pointEnabled || !groupDetail.pointRewardOnly)
    RewardConsumer::ConsumeReward(*quest->Reward(), rewardMultiply);
  if (UpdateGroupCompleted(*group)) ActiveNewGroups(groupDetail.activeOnCompleteds);
  dirty = true;

  // The removal of the group has been announced by onGroupRemoved, and the events below are not
  // sent for it, that of the quest's own removal included.
  if (group->Removed()) return;
  if (!followUps.empty()) onGroupActiveNewQuests(*group, followUps);
  if (groupDetail.pointEnabled || detail.removeOnClaimed) onGroupUpdated(*group);
  if (detail.removeOnClaimed) onQuestRemoved(*quest);
}

SharedList<Quest> UserQuest::ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds) {
  SharedList<Quest> added;
  for (const int questId : questIds) {
    // An id without a definition is skipped. Unlike CanCreateData, this does not ask for
    // activeOnLoad, so a quest can be kept back until another one is claimed.
    if (const auto detail = FindDetail(questId)) Add(added.emplace_back(CreateNew(*detail)));
  }
  if (!added.empty()) Notify({RefreshScope(group.Id())});
  return added;
}

void UserQuest::RemoveClaimed(const std::shared_ptr<Quest>& quest, QuestGroup& group) {
  AddOnce(group.removedQuests, quest->DetailId());
  Remove(quest);
  Notify({RefreshScope(group.Id())});
  // The caller still holds the quest, so its handler would go on hearing the stat if it were not
  // taken off here.
  UnregisterStatHandler(*quest);
}

// False for a group that is drawn anew on completion.
bool UserQuest::UpdateGroupCompleted(QuestGroup& group) {
  // all_of is true for an empty list, so a group whose quests were all removed on their claims
  // counts as completed.
  group.completed = std::ranges::all_of(FindByGroup(group.Id()), &Quest::Claimed);
  if (group.completed) {
    onGroupUpdated(group);
    group.Notify();
    // Drawing anew takes precedence over removal if a definition asks for both.
    if (group.IsRefreshOnCompleted()) {
      UpdateNewGroup(group);
      DirtyAndNotifyRefreshGroup(group);
    } else if (group.RemoveOnCompleted()) {
      group.removed = true;
      group.pointClaimeds.clear();
      RemoveByGroup(group.Id());
      onGroupRemoved(group);
    }
    dirty = true;
  }
  group.Notify();
  // Read again instead of remembered, because drawing the group anew may have changed it.
  return group.completed;
}

// The quest owns its handler, so that of a quest which has been drawn away ends with it.
void UserQuest::RegisterStatHandler(Quest& quest) {
  // Entries are keyed by address, and a new quest may get the address of one that is gone. Ended
  // handlers are swept out first, or the new quest could pass for registered and never hear its
  // stat.
  std::erase_if(statHandlers, [](const auto& entry) { return !entry.second; });
  if (quest.StatRequire().statId == kNoId || statHandlers.contains(&quest)) return;
  const ScopeHandler handler(&quest, [&quest](BaseUserData&) { Ins().UpdateQuestByStat(quest); });
  statHandlers[&quest] = handler;
  UserData::Ins().Subscribe(IdScope(quest.StatRequire().statId), handler, true);
}

void UserQuest::UnregisterStatHandler(const Quest& quest) {
  // A quest without a handler has no entry, and nothing happens.
  if (const auto entry = statHandlers.extract(&quest))
    UserData::Ins().Unsubscribe(IdScope(quest.StatRequire().statId), entry.mapped());
}

void UserQuest::UpdateQuestByStat(Quest& quest) {
  const auto detail = quest.Detail();
  const int value = UserData::Stat(detail->statRequire.statId).AsInt();
  quest.UpdateProgress(value);
  quest.Notify();
  // This tests the value just read and not the stored progress: if the stat falls from 10 to 4,
  // the progress stays at 10 but the test is made with 4.
  if (detail->statRequire.Satify(value)) Notify({IdScope(detail->groupId)});
}

}  // namespace korvel
