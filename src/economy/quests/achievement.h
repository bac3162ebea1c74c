#pragma once

#include "content/catalogues/achievement_asset.h"
#include "core/observer.h"
#include "playerdata/records/data_object.h"
#include "playerdata/records/group_object.h"

namespace korvel {

// One achievement. Its changes are announced by UserQuest, not UserAchievement, under its definition's id.
class Achievement : public DataObject<AchievementDetail> {
 public:
  using DataObject::DataObject;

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

  void Notify() const;
  void Subscibe(IObserver* observer) const;
  void Unsubcribe(IObserver* observer) const;

 protected:
  std::shared_ptr<AchievementDetail> GetDetail() const override;

 private:
  bool active = true;
  bool hide = false;
  bool claimed = false;

  FIELDS(Achievement, (DataObject), active, hide, claimed)
};

class AchievementGroup : public GroupObject<AchievementGroupDetail> {
 public:
  using GroupObject::GroupObject;

 protected:
  std::shared_ptr<AchievementGroupDetail> GetDetail() const override;

  FIELDS(AchievementGroup, (GroupObject))
};

}  // namespace korvel
