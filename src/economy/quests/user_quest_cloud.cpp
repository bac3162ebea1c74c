/*
 * Keeps the user document's quest groups and the local ones in step, in both directions. Outwards,
 * the handlers that AddCloudHandlers subscribes change the record in the loaded document and queue
 * a request for the same path, so the two stay alike. Inwards, OnRemoteDataSync lets each stored
 * record overwrite its local group, then activates follow-up groups and adds records for groups
 * that have none. Creation, activation and refresh write a group's whole record, while later
 * changes are mostly sent as single fields or quests.
 */
#include "core/collections/list_ext.h"
#include "economy/common/map_helpers.h"
#include "economy/quests/user_quest.h"

namespace korvel {
namespace {

using remotedata::RemoteQuest;
using remotedata::RemoteQuestGroup;

constexpr char kField[] = "QuestGroups";

// Dots separate the levels of a path: group 7 lies at "QuestGroups.7" and its quests at
// "QuestGroups.7.Quests".
std::string GroupPath(int groupId) { return fmt::format("{}.{}", kField, groupId); }
std::string QuestsPath(int groupId) { return GroupPath(groupId) + ".Quests"; }

// The entry is keyed by the quest's detail id and replaced as a whole, so a caller that wants to
// know whether it is new must look before calling this.
std::shared_ptr<RemoteQuest> MirrorQuest(RemoteQuestGroup& record, const Quest& quest) {
  return OrCreated(record.Quests)[quest.DetailId()] =
             std::make_shared<RemoteQuest>(quest.DetailId(), quest.Claimed(), quest.Progress().value);
}

}  // namespace

void UserQuest::AddCloudHandlers() {
  onGroupActived.Add(this, &UserQuest::OnGroupActived);
  onGroupUpdated.Add(this, &UserQuest::OnGroupUpdated);
  onGroupRemoved.Add(this, &UserQuest::OnGroupRemoved);
  onGroupRefreshed.Add(this, &UserQuest::OnGroupRefreshed);
  onGroupActiveNewQuests.Add(this, &UserQuest::OnGroupActiveNewQuest);
  onQuestRemoved.Add(this, &UserQuest::OnQuestRemoved);
  onQuestUpdated.Add(this, &UserQuest::OnQuestUpdated);
}

// Null if no document is loaded or it has no record of the group. The handlers use this as their
// gate: a non-null record also means that a document is there to take requests.
std::shared_ptr<RemoteQuestGroup> UserQuest::RemoteGroup(int groupId) const {
  const UserDocument* document = LoadedRemoteData();
  return document ? EntryOf(document->QuestGroups, groupId) : nullptr;
}

// The next start takes the document's word for everything, so the record holds the group's whole state.
std::shared_ptr<RemoteQuestGroup> UserQuest::Mirror(UserDocument& document, const QuestGroup& group) {
  const auto record = std::make_shared<RemoteQuestGroup>(RemoteQuestGroup{
      .Id = group.Id(),
      .Completed = group.completed,
      .Point = group.point,
      .LayerId = group.layerId,
      .NextRefreshTime = group.refreshTime.LocalTime(),
      .PointClaimeds = group.pointClaimeds,
      .RemovedQuests = group.removedQuests,
      .Removed = group.removed,
  });
  // Set even for a group without quests, so that the record then carries an empty map and not an
  // unset one.
  record->Quests.emplace();
  for (const auto& quest : FindByGroup(group.Id())) MirrorQuest(*record, *quest);
  // Puts a new record in place of the old one, so a pointer that RemoteGroup gave before this call
  // no longer refers to the document's record.
  return OrCreated(document.QuestGroups)[group.Id()] = record;
}

void UserQuest::CreateRemoteQuestGroup(const QuestGroup& group) {
  if (UserDocument* document = LoadedRemoteData()) document->AddRequest(kField, group.Id(), Mirror(*document, group));
}

// The refresh event has already mirrored the group, but with the time known before the server
// answered. Only this one field has changed since then.
void UserQuest::QueueRefreshTime(const QuestGroup& group) const {
  const auto record = RemoteGroup(group.Id());
  if (!record) return;
  record->NextRefreshTime = group.refreshTime.LocalTime();
  RemoteData()->AddRequest(GroupPath(group.Id()), "NextRefreshTime", record->NextRefreshTime);
}

void UserQuest::OnGroupUpdated(const QuestGroup& group) const {
  const auto record = RemoteGroup(group.Id());
  if (!record) return;
  UserDocument& document = *RemoteData();
  const std::string path = GroupPath(group.Id());
  // Each assignment updates the record and yields the value to send, so the document and the
  // request cannot differ. Quests are not covered here; they have handlers of their own.
  document.AddRequest(path, "Completed", record->Completed = group.completed);
  document.AddRequest(path, "Point", record->Point = group.point);
  document.AddRequest(path, "PointClaimeds", record->PointClaimeds = group.pointClaimeds);
  document.AddRequest(path, "RemovedQuests", record->RemovedQuests = group.removedQuests);
}

void UserQuest::OnGroupRemoved(const QuestGroup& group) {
  if (!RemoteGroup(group.Id())) return;
  // The record stays in the document with the group's removed flag instead of being erased. A
  // later sync can then restore that flag, and finds the id among the records when it looks for
  // follow-up groups to activate.
  const auto record = Mirror(*RemoteData(), group);
  // Empties the list that Mirror has just copied; the local group keeps its own.
  record->RemovedQuests.emplace();
  RemoteData()->AddRequest(kField, group.Id(), record);
}

void UserQuest::OnGroupActiveNewQuest(const QuestGroup& group, const SharedList<Quest>& quests) const {
  const auto record = RemoteGroup(group.Id());
  if (!record) return;
  for (const auto& quest : quests)
    RemoteData()->AddRequest(QuestsPath(group.Id()), quest->DetailId(), MirrorQuest(*record, *quest));
}

// Its claim may have drawn the group anew, and the same quest with it.
void UserQuest::OnQuestRemoved(const Quest& quest) const {
  const auto record = RemoteGroup(quest.GroupId());
  if (!record || Contains(quest.DetailId())) return;
  OrCreated(record->Quests).erase(quest.DetailId());
  // Passes a function and not a copy of the map. It shares ownership of the record, which
  // therefore outlives a replacement by Mirror, and it reads the quests as they are when it is
  // called.
  RemoteData()->AddRequest(QuestsPath(quest.GroupId()), [record] { return record->Quests; });
}

void UserQuest::OnQuestUpdated(const SharedList<Quest>& quests) const {
  for (const auto& quest : quests) {
    const auto record = RemoteGroup(quest->GroupId());
    if (!record) continue;
    // Has to be asked before MirrorQuest, which creates the entry.
    const bool isNew = !EntryOf(record->Quests, quest->DetailId());
    const auto entry = MirrorQuest(*record, *quest);
    if (isNew) {
      RemoteData()->AddRequest(kField, quest->GroupId(), record);
    } else if (!quest->Claimed() || !quest->Detail()->removeOnClaimed) {
      // A claimed quest that is removed on claim gets no request of its own here. OnQuestRemoved
      // erases its entry and sends the remaining map.
      RemoteData()->AddRequest(QuestsPath(quest->GroupId()), quest->DetailId(), entry);
    }
  }
}

void UserQuest::OnRemoteDataCreated(UserDocument& document) {
  document.QuestGroups.emplace();
  for (const auto& group : FindAllGroups()) Mirror(document, *group);
  // One request covers all groups, so it comes after the last of them is mirrored.
  document.AddRequest(kField, std::cref(document.QuestGroups));
}

void UserQuest::OnRemoteDataSync(UserDocument& document) {
  // A document without any group has nothing to say about quests, so the local state fills it.
  // Otherwise its records win over local groups with the same id.
  if (!document.QuestGroups || document.QuestGroups->empty()) return OnRemoteDataCreated(document);
  auto& records = *document.QuestGroups;
  const std::size_t storedCount = records.size();
  // Drops the records of groups that the catalogue no longer has. The loop below dereferences
  // FindGroupDetail and relies on this.
  KeepOnly(records, [this](const RemoteQuestGroup& record) { return FindGroupDetail(record.Id) != nullptr; });
  const bool hadObsolete = records.size() < storedCount;

  std::vector<int> followUps;
  for (const auto& record : ValuesOf(records)) {
    const auto group = GetOrCreateGroup(*FindGroupDetail(record->Id));
    MergeGroup(*group, *record);
    if (!group->Completed()) continue;
    for (const int groupId : group->Detail()->activeOnCompleteds) {
      // A group may still be missing locally only because its record comes later in this loop,
      // hence the second test. If group 3 is completed and leads to 4 and 5, and the document
      // holds 4, only 5 is collected. AddOnce matters when two completed groups lead to the same
      // one.
      if (!FindGroup(groupId) && !records.contains(groupId)) AddOnce(followUps, groupId);
    }
  }
  ActiveNewGroups(std::move(followUps));
  for (const auto& group : FindAllGroups()) {
    // A group activated just above may have its record already, written by its activation event.
    if (!records.contains(group->Id())) CreateRemoteQuestGroup(*group);
  }
  if (hadObsolete) document.AddRequest(kField, std::cref(document.QuestGroups));
}

void UserQuest::MergeGroup(QuestGroup& group, RemoteQuestGroup& record) {
  group.removed = record.Removed;
  group.completed = record.Completed;
  // A negative stored value counts as 0.
  group.point = std::max(record.Point, 0);
  group.pointClaimeds = OrCreated(record.PointClaimeds);
  group.removedQuests = OrCreated(record.RemovedQuests);
  group.refreshTime.SetLocalTime(record.NextRefreshTime);

  for (const auto& entry : ValuesOf(OrCreated(record.Quests))) {
    const auto detail = FindDetail(entry->Id);
    // Skips entries of a removed group, of a quest that left the catalogue, and of one that now
    // belongs to another group.
    if (group.removed || !detail || detail->groupId != group.Id()) continue;
    if (!Contains(detail->id)) Add(CreateNew(*detail));
    const auto quest = Find(detail->id);
    quest->progress = {entry->Progress, entry->Progress};
    quest->claimed = entry->Claimed;
    // The document learns of a stat quest's progress only with its claim.
    if (detail->statRequire.statId != kNoId) UpdateQuestByStat(*quest);
  }
  // Walks a copy, because Remove changes the group's quests. With 1, 2 and 3 held locally and 1
  // and 2 in the record, 3 is removed.
  for (const auto& quest : SharedList<Quest>(FindByGroup(group.Id()))) {
    if (!record.Quests->contains(quest->DetailId())) Remove(quest);
  }
}

}  // namespace korvel
