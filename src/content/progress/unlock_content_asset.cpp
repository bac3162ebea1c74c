/*
 * Ties unlock conditions to the items and features they open, and places a content on the track
 * milestone where its condition is reached. The asset holds the contents as a list, which is what
 * gets stored, and as a map by id, which Init builds from that list and which lookups read.
 * Milestones store content ids, so wherever those ids change here the milestone's resolved list is
 * dropped as well.
 */
#include "content/progress/unlock_content_asset.h"

#include "content/definitions/game_definition_asset.h"
#include "content/definitions/user_property_asset.h"
#include "content/items/item_asset.h"
#include "content/player_hooks.h"
#include "content/progress/stat_progress_asset.h"

namespace korvel {
namespace {

// One field of the item or the feature that a content names.
template <class Field>
Field ContentField(const UnlockContentDetail& content, Field ItemDetail::* ofItem, Field FeatureConfig::* ofFeature) {
  if (content.type == UnlockContentType::Item) {
    const auto item = ItemAsset::Ins()->Find(content.contentId);
    // An id that names nothing gives a default field, so callers need no null test of their own.
    return item ? (*item).*ofItem : Field{};
  }
  const auto feature = GameDefinitionAsset::Ins()->FindFeature(content.contentId);
  return feature ? (*feature).*ofFeature : Field{};
}

void Unlink(const StatProgressGroupDetail& track, int contentId) {
  for (const auto& milestone : track.progresses) {
    // Removes every copy of the id, so a duplicate does not survive. Milestones that never had it
    // keep their resolved list.
    if (std::erase(milestone->unlockContentIds, contentId) > 0) milestone->ForgetUnlockContents();
  }
}

// Matches the requirement exactly, not the nearest below. Without a link, the value is looked up
// on the track itself. With one, it is a level that is first turned into its requirement: if level
// 3 asks for 500, a value of 3 gives the linked track's milestone at 500, or null if that track
// has none there.
std::shared_ptr<ProgressDetail> MilestoneReaching(const StatProgressGroupDetail& track, int value) {
  const auto linked = track.LinkedGroup();
  if (!linked) return FirstWith(track.progresses, &ProgressDetail::requireValue, value);
  const auto level = track.FindByStatValue(value);
  return level ? FirstWith(linked->progresses, &ProgressDetail::requireValue, level->requireValue) : nullptr;
}

}  // namespace

bool UnlockConditionDetail::Satify() const { return PlayerHooks::stat(statId).AsInt() >= requireValue; }

std::shared_ptr<UnlockConditionDetail> UnlockContentDetail::UnlockCondition() const {
  if (!condition && conditionId != kNoId) condition = UnlockContentAsset::Ins()->FindCondition(conditionId);
  return condition;
}

bool UnlockContentDetail::IsUnlockedBy(const UnlockConditionDetail& candidate) const {
  // The call must come before `condition` is read, since it is what fills it; && then stops when
  // there is no condition. The ids are compared, so two objects with one id count as the same
  // condition.
  return UnlockCondition() && condition->id == candidate.id;
}

std::string UnlockContentDetail::UnlockConditionName() const {
  return UnlockCondition() ? condition->name : kNoConditionName;
}

std::string UnlockContentDetail::UnlockConditionDisplayName() const {
  return UnlockCondition() ? condition->displayName : kNoConditionName;
}

Sprite UnlockContentDetail::Icon() const {
  // An icon set on the content itself wins over that of the item or the feature.
  return icon ? icon : ContentField(*this, &ItemDetail::icon, &FeatureConfig::icon);
}

engine::Template UnlockContentDetail::Template() const {
  if (type == UnlockContentType::Item) {
    const auto item = ItemAsset::Ins()->Find(contentId);
    return item ? item->ViewTemplate() : nullptr;
  }
  const auto feature = GameDefinitionAsset::Ins()->FindFeature(contentId);
  return feature ? feature->uiTemplate : nullptr;
}

std::string UnlockContentDetail::DisplayName() const {
  return ContentField(*this, &ItemDetail::displayName, &FeatureConfig::displayName);
}

void UnlockContentAsset::Init() {
  BaseGroupAsset::Init();
  // Without this, a second Init would keep contents that have since left the list.
  unlockContentMap.clear();
  for (const auto& content : unlockContents) unlockContentMap[content->id] = content;
}

std::vector<int> UnlockContentAsset::StatIds() const {
  std::vector<int> statIds;
  for (const auto& [statId, conditions] : groupMap) statIds.push_back(statId);
  return statIds;
}

std::shared_ptr<UnlockContentDetail> UnlockContentAsset::FindContent(int contentId) const {
  const auto found = unlockContentMap.find(contentId);
  return found == unlockContentMap.end() ? nullptr : found->second;
}

void UnlockContentAsset::AddContent(std::shared_ptr<UnlockContentDetail> content) {
  // The map takes its share first, because the move below empties `content`.
  unlockContentMap[content->id] = content;
  unlockContents.push_back(std::move(content));
}

void UnlockContentAsset::RemoveContent(int contentId) {
  // The list entry is found through the map, so the map entry has to go last.
  RemoveFirst(unlockContents, FindContent(contentId));
  unlockContentMap.erase(contentId);
}

void UnlockContentAsset::UpdateLinkedProgress(const UnlockContentDetail& content) const {
  const auto condition = FindCondition(content.conditionId);
  for (const auto& track : StatProgressAsset::Ins()->groups) {
    // Without a condition there is no stat to choose a track by, so the content is taken off every
    // track.
    if (!condition) {
      Unlink(*track, content.id);
    } else if (track->statId == condition->statId) {
      // Clears the same track that MilestoneReaching searches, so the content ends up on at most
      // one of its milestones, and on none if no requirement matches.
      Unlink(track->LinkedGroup() ? *track->LinkedGroup() : *track, content.id);
      if (const auto milestone = MilestoneReaching(*track, condition->requireValue)) {
        milestone->unlockContentIds.push_back(content.id);
        milestone->ForgetUnlockContents();
      }
    }
  }
}

}  // namespace korvel
