#pragma once

#include <functional>
#include <map>

#include "economy/common/catalogue_records.h"
#include "economy/common/cloud_record.h"
#include "economy/quests/quest.h"
#include "economy/quests/quest_group.h"
#include "playerdata/remote/remotable_user_data_group.h"

namespace korvel {

// The player's quests. Besides the scopes of quests and groups it notifies RefreshScope(groupId) when a group gains
// or loses quests.
class UserQuest
    : public CatalogueRecords<
          remotedata::RemotableUserDataGroup<UserDocument, Quest, QuestDetail, QuestGroup, QuestGroupDetail>,
          QuestAsset, QuestDetail, QuestGroupDetail> {
 public:
  static UserQuest& Ins() { return LocalData::Get<UserQuest>(); }

  // Advances the unclaimed quests that count this action, or else just the given ones.
  static void DoAction(const ActionData& action, std::int64_t value, std::optional<SharedList<Quest>> quests = {});
  // Does nothing for a quest that is not done, is claimed, or has been drawn away.
  static void DoClaim(std::shared_ptr<Quest> quest, int rewardMultiply = 1);

  SharedList<Quest> FindByAction(int actionId) const;
  // Throws for a group that is not active.
  bool HaveReward(int groupId);
  bool HavePointReward(int groupId) const;

  void UpdateLogin();
  // Draws the groups that are due, one after the other, and then calls back.
  Task<> UpdateNewDayLogin(std::function<void()> onCompleted);
  Task<> ActiveNewGroups(std::vector<int> groupIds);
  void ForceRefreshAndActive(int groupId);

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  Event<QuestGroup&> onGroupActived;
  Event<QuestGroup&> onGroupUpdated;  // Its points, claims or completion.
  Event<QuestGroup&> onGroupRemoved;
  Event<QuestGroup&> onGroupRefreshed;
  Event<QuestGroup&, const SharedList<Quest>&> onGroupActiveNewQuests;
  Event<Quest&> onQuestRemoved;
  Event<const SharedList<Quest>&> onQuestUpdated;

 protected:
  bool AutoCreateNewGroup(const QuestGroupDetail& groupDetail) const override;
  bool CanCreateData(const QuestDetail& detail, const QuestGroup& group) const override;
  bool ShouldUpdateGroup(const QuestGroup& group) const override { return !group.Removed(); }
  std::shared_ptr<Quest> CreateNew(const QuestDetail& detail) override;
  std::shared_ptr<QuestGroup> CreateNewGroup(const QuestGroupDetail& groupDetail) override;

 private:
  void Advance(const ActionData& action, std::int64_t value, const SharedList<Quest>& candidates);
  bool ClaimAutomatically(Quest& quest);
  void Claim(const std::shared_ptr<Quest>& quest, int rewardMultiply);
  SharedList<Quest> ActiveQuestInGroup(const QuestGroup& group, const std::vector<int>& questIds);
  void RemoveClaimed(const std::shared_ptr<Quest>& quest, QuestGroup& group);
  bool UpdateGroupCompleted(QuestGroup& group);
  void RegisterStatHandler(Quest& quest);
  void UnregisterStatHandler(const Quest& quest);
  void UpdateQuestByStat(Quest& quest);

  std::shared_ptr<QuestGroup> ActivateGroup(const QuestGroupDetail& groupDetail);
  void UpdateNewGroup(QuestGroup& group);
  void CreateQuestsInGroup(const QuestGroup& group);
  void DirtyAndNotifyRefreshGroup(QuestGroup& group);
  Task<> RefreshGroupByTime(std::shared_ptr<QuestGroup> group);
  Task<> UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group);
  void CollectLoginQuests(const QuestGroup& group, SharedList<Quest>& loginQuests);

  void AddCloudHandlers();
  std::shared_ptr<remotedata::RemoteQuestGroup> RemoteGroup(int groupId) const;
  std::shared_ptr<remotedata::RemoteQuestGroup> Mirror(UserDocument& document, const QuestGroup& group);
  void CreateRemoteQuestGroup(const QuestGroup& group);
  void QueueRefreshTime(const QuestGroup& group) const;
  void OnGroupActived(const QuestGroup& group) { CreateRemoteQuestGroup(group); }
  void OnGroupRefreshed(const QuestGroup& group) { CreateRemoteQuestGroup(group); }
  void OnGroupUpdated(const QuestGroup& group) const;
  void OnGroupRemoved(const QuestGroup& group);
  void OnGroupActiveNewQuest(const QuestGroup& group, const SharedList<Quest>& quests) const;
  void OnQuestRemoved(const Quest& quest) const;
  void OnQuestUpdated(const SharedList<Quest>& quests) const;
  void MergeGroup(QuestGroup& group, remotedata::RemoteQuestGroup& record);

  std::map<const Quest*, ScopeHandler> statHandlers;

  FIELDS(UserQuest, (CatalogueRecords))
};

}  // namespace korvel
