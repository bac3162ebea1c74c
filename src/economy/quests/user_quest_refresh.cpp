/*
 * Activates quest groups, draws their quests and renews their deadlines. Each draw goes through
 * UpdateNewGroup, which empties the group, notes the active layer and fills it again. A refresh
 * then announces the new quests at once and asks the server for the next deadline afterwards.
 * Activation at login, follow-up activation and forced refresh also gather the login quests of the
 * groups they touched, and count today's login for just those in a single call.
 */
#include "economy/common/draws.h"
#include "economy/common/scopes.h"
#include "economy/common/unless_offline.h"
#include "economy/quests/user_quest.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

SharedList<QuestGroupDetail> TimedGroups() {
  return ListExt::FindAll(QuestAsset::Ins()->Groups(),
                          [](const auto& group) { return group->refreshConfig.type == QuestRefeshType::OnTime; });
}

// Groups that appear during the day have missed the day's login.
void CountTodaysLogin(SharedList<Quest> loginQuests) {
  // An empty list still arrives as a given list, not as an absent one, so it does not make the
  // action count for the player's other quests.
  UserQuest::DoAction(ActionDefinition::LoginDayAction(), 1, std::move(loginQuests));
}

}  // namespace

void UserQuest::UpdateLogin() {
  SharedList<Quest> loginQuests;
  for (const auto& groupDetail : TimedGroups()) {
    if (const auto existing = FindGroup(groupDetail->id)) {
      // A group that exists already only has its time fetched here; drawing it anew is left to
      // UpdateNewDayLogin.
      UnlessOffline(existing->refreshTime.GetTime(UserData::UserId()));
    } else if (groupDetail->activeOnLoad) {
      const auto group = ActivateGroup(*groupDetail);
      UpdateRefreshTimeAndNotify(group);
      // ActivateGroup has drawn the quests already, so there is no need to wait for the server's
      // time before collecting them.
      CollectLoginQuests(*group, loginQuests);
    }
  }
  CountTodaysLogin(std::move(loginQuests));
}

Task<> UserQuest::UpdateNewDayLogin(std::function<void()> onCompleted) {
  for (const auto& groupDetail : TimedGroups()) {
    if (groupDetail->activeOnLoad || FindGroup(groupDetail->id))
      co_await RefreshGroupByTime(GetOrCreateGroup(*groupDetail));
  }
  if (onCompleted) onCompleted();
}

// The ids are taken by value, so they live in the coroutine and remain valid while it waits. An id
// listed twice is activated once and logged the second time.
Task<> UserQuest::ActiveNewGroups(std::vector<int> groupIds) {
  if (groupIds.empty()) co_return;
  SharedList<Quest> loginQuests;
  for (const int groupId : groupIds) {
    const auto groupDetail = FindGroupDetail(groupId);
    if (!groupDetail) {
      LogError("Can not active quest group id {} because group id not exists!", groupId);
    } else if (FindGroup(groupId)) {
      LogError("Can not active quest group id {} because group already active!", groupId);
    } else {
      const auto group = ActivateGroup(*groupDetail);
      // May draw the group again and replace its quests, so the login quests are collected only
      // after it.
      if (group->IsRefreshOnTime()) co_await RefreshGroupByTime(group);
      CollectLoginQuests(*group, loginQuests);
    }
  }
  CountTodaysLogin(std::move(loginQuests));
}

void UserQuest::ForceRefreshAndActive(int groupId) {
  const auto group = groups.at(groupId);
  // A new time discards the old deadline, however much of it was left.
  group->refreshTime = SynchronizableTime(groupId);
  UpdateNewGroup(*group);
  UpdateRefreshTimeAndNotify(group);
  SharedList<Quest> loginQuests;
  CollectLoginQuests(*group, loginQuests);
  CountTodaysLogin(std::move(loginQuests));
}

void UserQuest::CollectLoginQuests(const QuestGroup& group, SharedList<Quest>& loginQuests) {
  for (const auto& quest : FindByGroup(group.Id())) {
    if (quest->ActionRequire().action.id == ActionDefinition::kLoginDay) loginQuests.push_back(quest);
  }
}

std::shared_ptr<QuestGroup> UserQuest::ActivateGroup(const QuestGroupDetail& groupDetail) {
  const auto group = GetOrCreateGroup(groupDetail);
  UpdateNewGroup(*group);
  dirty = true;
  // Comes after the draw, because the handler copies the group's quests into the user document.
  onGroupActived(*group);
  return group;
}

// While the server cannot be reached, the deadline that it last gave decides.
Task<> UserQuest::RefreshGroupByTime(std::shared_ptr<QuestGroup> group) {
  if (group->Removed()) co_return;
  co_await UnlessOffline(group->refreshTime.GetTime(UserData::UserId()));
  // A group with 30 seconds left keeps its quests and only notifies; at 0 or below it is drawn.
  if (group->LastSeconds() > 0) {
    group->Notify();
  } else {
    UpdateNewGroup(*group);
    UpdateRefreshTimeAndNotify(group);
  }
}

Task<> UserQuest::UpdateRefreshTimeAndNotify(std::shared_ptr<QuestGroup> group) {
  DirtyAndNotifyRefreshGroup(*group);
  // The announcement above does not depend on this answer. Without one the new quests stand, and
  // no new deadline is queued.
  if (!co_await UnlessOffline(group->refreshTime.UpdateTime(UserData::UserId(), group->Detail()->refreshConfig.period)))
    co_return;
  QueueRefreshTime(*group);
  DirtyAndNotify({IdScope(group->Id())});
}

void UserQuest::DirtyAndNotifyRefreshGroup(QuestGroup& group) {
  DirtyAndNotify({IdScope(group.Id()), RefreshScope(group.Id())});
  onGroupRefreshed(group);
}

void UserQuest::UpdateNewGroup(QuestGroup& group) {
  group.Reset();
  group.layerId = QuestAsset::Ins()->ActiveLayerId();
  // The old quests go before the draw, which may pick the same ids again.
  RemoveByGroup(group.Id());
  CreateQuestsInGroup(group);
}

void UserQuest::CreateQuestsInGroup(const QuestGroup& group) {
  const QuestRefreshConfig& refresh = group.Detail()->refreshConfig;
  SharedList<QuestDetail> drawn = FindDetailsByGroup(group.Id());
  // With refresh enabled, a Slot group gets one quest per slot, and another type with a maxQuest
  // of 3 gets up to three of its ten details. With refresh disabled, or no positive maxQuest
  // outside Slot groups, the group gets whatever CanCreateData admits.
  if (refresh.Enabled() && group.Detail()->type == QuestGroupType::Slot) {
    drawn = DrawOnePerSlot(drawn);
  } else if (refresh.Enabled() && refresh.maxQuest > 0) {
    drawn = DrawUpTo(drawn, refresh.maxQuest);
  } else {
    std::erase_if(drawn, [&](const auto& detail) { return !CanCreateData(*detail, group); });
  }
  for (const auto& detail : drawn) Add(CreateNew(*detail));
}

}  // namespace korvel
