#pragma once

#include "content/catalogues/achievement_asset.h"
#include "economy/quests/quest_scoped.h"
#include "playerdata/records/group_object.h"

namespace korvel {

// One achievement. Its changes are announced by UserQuest, not UserAchievement, under its definition's id.
class Achievement : public QuestScoped<AchievementDetail> {
 public:
  using QuestScoped::QuestScoped;

  static bool Satify(const StatRequireDetail& require);

  int GroupId() const { return Detail()->groupId; }
  const StatRequireDetail& Require() const { return Detail()->require; }
  // The stat's value now.
  int Progress() const;
  // Whether it is reached, claimed or not.
  bool CanClaim() const { return Satify(Require()); }

  bool Hide() const { return hide; }
  bool Active() const { return active; }
  void SetActive(bool value);
  bool Claimed() const { return claimed; }
  void SetClaimed(bool value);

 protected:
  std::shared_ptr<AchievementDetail> GetDetail() const override;

 private:
  bool active = true;
  bool hide = false;
  bool claimed = false;

  FIELDS(Achievement, (QuestScoped), active, hide, claimed)
};

class AchievementGroup : public GroupObject<AchievementGroupDetail> {
 public:
  using GroupObject::GroupObject;

 protected:
  std::shared_ptr<AchievementGroupDetail> GetDetail() const override;

  FIELDS(AchievementGroup, (GroupObject))
};

}  // namespace korvel
