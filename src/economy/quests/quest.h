#pragma once

#include "content/catalogues/quest_asset.h"
#include "economy/quests/quest_scoped.h"

namespace korvel {

class QuestGroup;

struct Progress {
  std::int64_t value = 0;
  std::int64_t lastValue = 0;  // Before the latest change.

  FIELDS(Progress, (), value, lastValue)
};

// One active quest. A change notifies UserQuest's scope of its definition's id.
class Quest : public QuestScoped<QuestDetail> {
 public:
  using QuestScoped::QuestScoped;

  int GroupId() const { return Detail()->groupId; }
  std::shared_ptr<korvel::QuestGroup> QuestGroup() const;
  // That of its group's layer, or else its own; null while it has no group.
  std::shared_ptr<RewardDetail> Reward() const;

  const korvel::ActionRequire& ActionRequire() const { return Detail()->require; }
  const korvel::ActionRequires& ActionRequires() const { return Detail()->requires_; }
  bool IsUseMultiRequires() const { return Detail()->useMultiActions; }
  const StatRequireDetail& StatRequire() const { return Detail()->statRequire; }
  bool ContainsAction(int actionId) const;
  // By its arguments alone.
  bool Accepts(const ActionData& action) const;

  korvel::Progress Progress() const { return progress; }
  std::int64_t RequireValue() const;
  // Whether it is done, claimed or not.
  bool CanClaim() const { return progress.value >= RequireValue(); }
  void AddProgress(std::int64_t value) { progress = {progress.value + value, progress.value}; }
  // Only ever raises it.
  void UpdateProgress(std::int64_t value);

  bool Claimed() const { return claimed; }
  void SetClaimed(bool value);

 protected:
  std::shared_ptr<QuestDetail> GetDetail() const override;

 private:
  friend class UserQuest;

  korvel::Progress progress;
  bool claimed = false;

  FIELDS(Quest, (QuestScoped), progress, claimed)
};

}  // namespace korvel
