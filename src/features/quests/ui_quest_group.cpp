/*
 * Lists the quests of one group, sorts them and sends points flying from a claimed row to
 * pointImage. Enabling finds the group and subscribes twice: a refresh rebuilds the rows, an
 * update redraws the points, and both sort again if statusSorting is set. A row reports its claim
 * before it passes it to the record, so questClaimed is known by the time OnPointUpdated needs a
 * place to start from.
 */
#include "features/quests/ui_quest_group.h"

#include "core/pool_system.h"
#include "economy/common/scopes.h"
#include "economy/quests/user_quest.h"
#include "engine/tween/tweens.h"

namespace korvel {
namespace {

constexpr float kPointScale = 0.5f;
constexpr float kPointFlightSeconds = 0.6f;
constexpr float kSecondsBetweenPoints = 0.1f;

// The order here is the order on screen: the sort compares by it first.
enum class Status { Claimable, InProgress, Claimed };

// The ratio is negated to bring the furthest along first: 3 of 4 gives -0.75 and precedes 1 of 4
// with -0.25. A target of 0 counts as full.
std::pair<Status, float> SortKey(const Ref<UIQuest>& row) {
  const Quest& quest = *row->GetQuest();
  const auto required = static_cast<float>(quest.RequireValue());
  const float ratio = required > 0 ? static_cast<float>(quest.Progress().value) / required : 1;
  if (!quest.CanClaim()) return {Status::InProgress, -ratio};
  return {quest.Claimed() ? Status::Claimed : Status::Claimable, -ratio};
}

}  // namespace

void UIQuestGroup::OnEnabled() {
  if (groupId == kNoId) return;
  questGroup = UserQuest::Ins().FindGroup(groupId);
  // It returns before subscribing, because the handlers below read questGroup unchecked.
  if (!questGroup) return LogError("The quest group {} is not active", groupId.ToString());
  questGroup->onPointUpdated = {this, &UIQuestGroup::OnPointUpdated};
  UserQuest::Ins().Subscribe(RefreshScope(groupId), {this, &UIQuestGroup::OnGroupRefeshed}, true);
  UserQuest::Ins().Subscribe(IdScope(groupId), {this, &UIQuestGroup::OnGroupUpdated}, true);
}

void UIQuestGroup::OnDisabled() {
  UserQuest::Ins().Unsubscribe(RefreshScope(groupId), {this, &UIQuestGroup::OnGroupRefeshed});
  UserQuest::Ins().Unsubscribe(IdScope(groupId), {this, &UIQuestGroup::OnGroupUpdated});
}

void UIQuestGroup::OnGroupRefeshed() {
  listContainer.destroyRedundant = destroyRedundant;
  listContainer.SetList(questContainer, UserQuest::Ins().FindByGroup(groupId), [this](UIQuest& row) {
    row.AutoConsumeReward = autoConsumeReward;
    row.onQuestClaimed = {this, &UIQuestGroup::OnQuestClaimed};
  });
  if (statusSorting) SortRows();
  if (!refeshTimeText) return;
  refeshTimeText->GetNode().SetActive(questGroup->IsRefreshOnTime());
  if (questGroup->IsRefreshOnTime()) refeshTimeText->StartWithDuration(static_cast<float>(questGroup->LastSeconds()));
}

void UIQuestGroup::OnGroupUpdated() {
  if (pointProgress) {
    pointProgress->SetQuestGroup(questGroup);
    pointProgress->SetValue(questGroup->Point());
  }
  if (statusSorting) SortRows();
}

void UIQuestGroup::SortRows() const {
  std::vector<Ref<UIQuest>> rows = listContainer.UIList();
  // SortKey reads through the quest, so rows without one must go first. They leave this copy, not
  // the container.
  std::erase_if(rows, [](const Ref<UIQuest>& row) { return !row || !row->GetNode().IsActive() || !row->GetQuest(); });
  std::ranges::stable_sort(rows, {}, SortKey);
  for (int index = 0; index < std::ssize(rows); ++index) rows[index]->GetNode().SetSiblingIndex(index);
}

void UIQuestGroup::OnQuestClaimed(UIQuest& row) {
  onQuestClaimed(row);
  questClaimed = row;
}

void UIQuestGroup::OnPointUpdated(int last, int current) {
  if (!pointProgress || !pointImage || !questClaimed || !questClaimed->pointRewardText) return;
  const Vec2 from = questClaimed->pointRewardText->GetNode().Position();
  // Going from 10 to 13 launches 3 points, after 0, 0.1 and 0.2 seconds; a fall launches none.
  for (int point = 0; point < current - last; ++point)
    LaunchPoint(from, kSecondsBetweenPoints * static_cast<float>(point));
}

void UIQuestGroup::LaunchPoint(Vec2 from, float delay) {
  const Ref<Node> point = PoolSystem::RequireObject(*pointImage)->GetNode();
  point->SetParent(&GetNode());
  point->SetScale(pointImage->GetNode().Scale() * kPointScale);
  point->SetPosition(from);
  tween::Move(*point, pointImage->GetNode().Position(), kPointFlightSeconds)
      .SetDelay(delay)
      .OwnedBy(this)
      .OnComplete([this, point] {
        // Switched off rather than destroyed, as it came from the pool.
        point->SetActive(false);
        if (pointSfx && pointSfx->IsActiveAndEnabled()) pointSfx->Play();
      });
}

}  // namespace korvel
