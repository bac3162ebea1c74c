#pragma once

#include "content/base/base_group_asset.h"
#include "content/definitions/stat_group.h"

namespace korvel {

// A value that one of the player's stats must reach.
struct UnlockConditionDetail : BaseData {
  using BaseData::BaseData;

  bool Satify() const;

  std::string displayName;
  int groupId = 0;  // The same as `statId`.
  int statId = 0;
  int requireValue = 0;

  FIELDS(UnlockConditionDetail, (BaseData), displayName, groupId, statId, requireValue)
};

inline constexpr char kNoConditionName[] = "No Condition";

struct UnlockConditionGroup : StatGroup {
  using StatGroup::StatGroup;

  FIELDS(UnlockConditionGroup, (StatGroup))
};

enum class UnlockContentType { None = -1, Item, Feature };
ENUM_NAMES(UnlockContentType, None, Item, Feature)

// An item or a feature, and the condition that unlocks it.
class UnlockContentDetail : public BaseData {
 public:
  using BaseData::BaseData;

  std::shared_ptr<UnlockConditionDetail> UnlockCondition() const;
  // Leaves `conditionId` as it is.
  void SetUnlockCondition(std::shared_ptr<UnlockConditionDetail> value) { condition = std::move(value); }
  bool IsUnlockedBy(const UnlockConditionDetail& candidate) const;
  std::string UnlockConditionName() const;
  std::string UnlockConditionDisplayName() const;

  // Those of the item or the feature; a type other than Item means a feature.
  Sprite Icon() const;
  engine::Template Template() const;
  std::string DisplayName() const;

  UnlockContentType type = UnlockContentType::Item;
  Sprite icon;
  int conditionId = kNoId;
  int itemDefinitionId = kNoId;
  int contentId = kNoId;

 private:
  mutable std::shared_ptr<UnlockConditionDetail> condition;

  FIELDS(UnlockContentDetail, (BaseData), type, icon, conditionId, itemDefinitionId, contentId)
};

// The unlock conditions, grouped by stat, and what they unlock.
class UnlockContentAsset : public BaseGroupAsset<UnlockContentAsset, UnlockConditionDetail, UnlockConditionGroup> {
 public:
  void Init() override;
  int GetGroupId(const UnlockConditionDetail& condition) const override { return condition.groupId; }

  std::shared_ptr<UnlockConditionDetail> FindCondition(int conditionId) const { return Find(conditionId); }
  SharedList<UnlockConditionDetail> FindConditions(int statId) { return FindByGroup(statId); }
  // Also those that FindConditions has been asked about.
  std::vector<int> StatIds() const;

  // Of two contents with one id, the later.
  std::shared_ptr<UnlockContentDetail> FindContent(int contentId) const;
  void AddContent(std::shared_ptr<UnlockContentDetail> content);
  void RemoveContent(int contentId);
  // Moves the content to the milestone of a track at which its condition is reached.
  void UpdateLinkedProgress(const UnlockContentDetail& content) const;

  SharedList<UnlockContentDetail> unlockContents;

 private:
  std::map<int, std::shared_ptr<UnlockContentDetail>> unlockContentMap;

  FIELDS(UnlockContentAsset, (BaseGroupAsset), unlockContents)
};

}  // namespace korvel
