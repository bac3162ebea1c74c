#pragma once

#include "content/typed_ids.h"
#include "core/observer.h"
#include "core/prelude.h"

namespace korvel {

enum class NotifyType { Achievement, QuestGroup, BattlePass, IAP, Shop, Quest };
ENUM_NAMES(NotifyType, Achievement, QuestGroup, BattlePass, IAP, Shop, Quest)

// A badge: its own node is active while something of its kind can be claimed. Author it active.
class UINotify : public Component {
 public:
  // It stays subscribed while it is hidden, until it is destroyed.
  void OnFirstFrame() override;
  void OnDestroyed() override { observer.reset(); }

  NotifyType notify = NotifyType::Achievement;
  // Only that of its kind counts.
  AchievementGroupId achievementGroupId;
  QuestGroupId questGroupId;
  ShopId shopId;
  IAPGroupId iapGroupId;
  QuestId questId;

 private:
  // Each subscribes to its record when it is made, and its subscription ends with it.
  struct Observer : Object, IObserver {
    explicit Observer(const UINotify& badge) : badge(badge) {}
    void OnNotify(IObservable&, const Scopes&) override { badge.GetNode().SetActive(HasNews()); }
    virtual bool HasNews() const = 0;

    const UINotify& badge;
  };
  struct AchievementGroupObserver;
  struct QuestGroupObserver;
  struct BattlePassObserver;
  struct IAPGroupObserver;
  struct ShopObserver;
  struct QuestObserver;

  std::unique_ptr<Observer> CreateObserver() const;

  std::unique_ptr<Observer> observer;

  FIELDS(UINotify, (Component), notify, achievementGroupId, questGroupId, shopId, iapGroupId, questId)
};

}  // namespace korvel
