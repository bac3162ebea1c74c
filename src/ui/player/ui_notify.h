#pragma once

#include "content/typed_ids.h"
#include "core/observer.h"
#include "core/prelude.h"

namespace korvel {

enum class NotifyType { Achievement, QuestGroup, BattlePass, IAP, Shop, Quest };
ENUM_NAMES(NotifyType, Achievement, QuestGroup, BattlePass, IAP, Shop, Quest)

// A badge: its own node is active while something of its kind can be claimed. Author it active.
class UINotify : public Component, public IObserver {
 public:
  // It stays subscribed while it is hidden, until it is destroyed.
  void OnFirstFrame() override;
  void OnNotify(IObservable&, const Scopes&) override { GetNode().SetActive(HasNews()); }

  NotifyType notify = NotifyType::Achievement;
  // Only that of its kind counts.
  AchievementGroupId achievementGroupId;
  QuestGroupId questGroupId;
  ShopId shopId;
  IAPGroupId iapGroupId;
  QuestId questId;

 private:
  bool HasNews() const;

  FIELDS(UINotify, (Component), notify, achievementGroupId, questGroupId, shopId, iapGroupId, questId)
};

}  // namespace korvel
