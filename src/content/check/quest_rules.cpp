/*
 * Checks quests, quest groups and achievements: what they require, what they reward and what they
 * activate next. CheckQuests takes the groups first, then the quests, then the achievements, and
 * reads the loaded assets throughout, so a quest may name one that stands later in the file. The
 * activeOnCompleteds lists link quests to quests and groups to groups, and the checks on them
 * count the ways into a follow-up over the whole list, not just from the record at hand.
 */
#include "content/catalogues/achievement_asset.h"
#include "content/catalogues/quest_asset.h"
#include "content/check/rules.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/navigation_asset.h"
#include "core/collections/list_ext.h"

namespace korvel {
namespace {

void CheckParam(const Place& place, const ActionParam& param) {
  // Nothing to look up: kNoId accepts any content, and an IntValue is a plain number, not an id.
  if (param.content == kNoId || param.type == ActionParamType::None || param.type == ActionParamType::IntValue) return;
  if (param.type == ActionParamType::Currency) return ContentCheck::Currency(place, param.content);
  if (param.type == ActionParamType::Item) return ContentCheck::Item(place, param.content);
  if (param.type == ActionParamType::Chest) return ContentCheck::Chest(place, param.content);
  // Quest and QuestGroup ids must be found and an Enum value is accepted as it is. For the types
  // left over there is no table here, so the test is just that the content is above 0: 5 passes, 0
  // is reported.
  const bool exists = param.type == ActionParamType::Quest ? QuestAsset::Ins()->Find(param.content) != nullptr
                      : param.type == ActionParamType::QuestGroup
                          ? QuestAsset::Ins()->FindGroup(param.content) != nullptr
                          : param.type == ActionParamType::Enum || param.content > 0;
  place.Expect(exists, "there is no {} {}; -1 means any", EnumName(param.type), param.content);
}

void CheckAction(const Place& place, const ActionDetail& action) {
  place.Expect(GameDefinitionAsset::Ins()->FindAction(action.id) != nullptr, "there is no action {}", action.id);
  place["actionParams"].Each(action.actionParams, CheckParam);
}

// An action without parameters counts as unfiltered too, as all_of holds for an empty list. An
// IntValue is a filter whatever its number, even when that equals kNoId.
bool AcceptsAnything(const ActionDetail& action) {
  return std::ranges::all_of(action.actionParams, [](const ActionParam& param) {
    return param.type == ActionParamType::None || (param.type != ActionParamType::IntValue && param.content == kNoId);
  });
}

void CheckRequirement(const Place& place, const QuestDetail& quest) {
  // One of three forms applies, in this order: the list of actions, then a stat, then the single
  // action. Fields of the other forms are not looked at, so they may hold leftovers.
  if (quest.useMultiActions) {
    place["requires"].Expect(!quest.requires_.actions.empty() && quest.requires_.count > 0, "it requires nothing");
    place["requires"]["actions"].Each(quest.requires_.actions, CheckAction);
    // The arguments are tried on the filters of every listed action, whichever of them happened.
    const auto unfiltered = std::ranges::count_if(quest.requires_.actions, AcceptsAnything);
    // Either no action is unfiltered or all are. Of three actions, 0 or 3 unfiltered pass, while 1
    // or 2 are reported. An empty list gives 0 and passes, as the line on "requires" above has
    // reported it already.
    place["requires"].Expect(unfiltered == 0 || unfiltered == std::ssize(quest.requires_.actions),
                             "an action without a filter would undo the filters of the others");
  } else if (quest.statRequire.statId != kNoId) {
    ContentCheck::IntStat(place["statRequire"], quest.statRequire.statId);
  } else {
    place["require"].Expect(quest.require.count > 0, "it requires nothing");
    CheckAction(place["require"]["action"], quest.require.action);
  }
}

// Either sign is enough: the group has slots, or maxQuest caps how many quests it holds. Such a
// group may pick a quest by itself, which is a way in that CountWaysIn can't see.
bool DrawsAtRandom(const QuestGroupDetail& group) {
  return group.type == QuestGroupType::Slot || group.refreshConfig.maxQuest > 0;
}

// Nothing stops a follow-up from being added twice, so it must have exactly one way in.
template <class Detail>
int CountWaysIn(const SharedList<Detail>& all, const Detail& followUp) {
  // A follow-up that is active on load and listed by one other record has 2 ways in. An id that
  // stands twice in the same list counts twice.
  int ways = followUp.activeOnLoad ? 1 : 0;
  for (const auto& other : all) ways += std::ranges::count(other->activeOnCompleteds, followUp.id);
  return ways;
}

void CheckQuest(const Place& place, const QuestDetail& quest) {
  const QuestAsset& asset = *QuestAsset::Ins();
  const auto group = asset.FindGroup(quest.groupId);
  // The group is dereferenced below, so a quest without one ends here. Its pointEnabled also
  // decides whether the quest's own reward may be empty: it may when the group gives points.
  if (!place["groupId"].Expect(group != nullptr, "there is no quest group {}", quest.groupId)) return;
  CheckRequirement(place, quest);
  (group->pointEnabled ? ContentCheck::OptionalReward : ContentCheck::Reward)(place["reward"], *quest.reward);
  place["navigationId"].Expect(!quest.isNavigation || NavigationAsset::Ins()->FindNavigationData(quest.navigationId),
                               "there is no navigation {}", quest.navigationId);
  place["activeOnCompleteds"].Each(quest.activeOnCompleteds, [&](const Place& at, int questId) {
    const auto next = asset.Find(questId);
    // A quest that exists in another group is reported like a missing one. The return keeps next
    // from being dereferenced when it is null.
    if (!at.Expect(next && next->groupId == quest.groupId, "there is no quest {} in its group", questId)) return;
    // The quest at hand lists next, so the count is at least 1, and any other number means a
    // second way in.
    at.Expect(CountWaysIn(asset.Quests(), *next) == 1 && !DrawsAtRandom(*group), "the quest {} could be active already",
              questId);
  });
}

void CheckGroup(const Place& place, const QuestGroupDetail& group) {
  const QuestAsset& asset = *QuestAsset::Ins();
  ContentCheck::Period(place["refreshConfig"]["period"], group.refreshConfig.period);
  // Groups that don't draw at random may use any refresh type.
  place.Expect(!DrawsAtRandom(group) || group.refreshConfig.type == QuestRefeshType::OnTime,
               "slots and maxQuest need the refresh type OnTime, or each start fills the group up");
  ContentCheck::PointRewards(place["pointRewards"], group.pointRewards);
  place["activeOnCompleteds"].Each(group.activeOnCompleteds, [&](const Place& at, int groupId) {
    const auto next = asset.FindGroup(groupId);
    // Must come before the count, which dereferences next.
    if (!at.Expect(next != nullptr, "there is no quest group {}", groupId)) return;
    at.Expect(CountWaysIn(asset.Groups(), *next) == 1, "the group {} could be active already", groupId);
    // Reported at each follow-up listed, so a group with OnCompleted passes when its list is
    // empty.
    at.Expect(group.refreshConfig.type != QuestRefeshType::OnCompleted,
              "a group that is redrawn on completion activates no other");
  });
}

void CheckAchievements(ContentCheck& check) {
  const Place place = check.At("AchievementAsset");
  const AchievementAsset& asset = *AchievementAsset::Ins();
  // BaseData is enough here, as the id is all that is checked of an achievement group.
  place["groups"].Each(asset.Groups(), [&](const Place& at, const BaseData& group) { check.UniqueId(at, group.id); });
  place["datas"].Each(asset.Achievements(), [&](const Place& at, const AchievementDetail& achievement) {
    check.UniqueId(at, achievement.id);
    at["groupId"].Expect(asset.FindGroup(achievement.groupId) != nullptr, "there is no achievement group {}",
                         achievement.groupId);
    // An achievement is measured by a stat, which must be an Int; the fault goes to "require" as a
    // whole.
    ContentCheck::IntStat(at["require"], achievement.require.statId);
    ContentCheck::Reward(at["reward"], *achievement.reward);
  });
}

}  // namespace

void CheckQuests(ContentCheck& check) {
  const Place place = check.At("QuestAsset");
  place["groups"].Each(QuestAsset::Ins()->Groups(), [&](const Place& at, const QuestGroupDetail& group) {
    check.UniqueId(at, group.id);
    CheckGroup(at, group);
  });
  place["datas"].Each(QuestAsset::Ins()->Quests(), [&](const Place& at, const QuestDetail& quest) {
    check.UniqueId(at, quest.id);
    CheckQuest(at, quest);
  });
  CheckAchievements(check);
}

}  // namespace korvel
