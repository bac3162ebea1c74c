/*
 * Switches a badge's node by whether one kind of record has something to claim. On the first frame
 * CreateObserver picks the observer for `notify`; its constructor subscribes to the matching
 * record, and each notice asks HasNews again. The badge owns the observer, which refers back to
 * it, so the reference holds as long as the observer lives. The kind and the subscribed id are
 * fixed at that point, while HasNews reads the id afresh, so set them before the first frame.
 */
#include "ui/player/ui_notify.h"

#include "economy/progress/user_arena.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"

namespace korvel {

struct UINotify::AchievementGroupObserver final : Observer {
  explicit AchievementGroupObserver(const UINotify& badge) : Observer(badge) {
    UserAchievement::Ins().Subscribe(this, {badge.achievementGroupId.ToString()});
  }
  bool HasNews() const override { return UserAchievement::Ins().HaveAchievementReward(badge.achievementGroupId); }
};

struct UINotify::QuestGroupObserver final : Observer {
  explicit QuestGroupObserver(const UINotify& badge) : Observer(badge) {
    UserQuest::Ins().Subscribe(this, {badge.questGroupId.ToString()});
  }
  bool HasNews() const override {
    // Either kind of reward in the group is enough to light the badge.
    return UserQuest::Ins().HaveReward(badge.questGroupId) || UserQuest::Ins().HavePointReward(badge.questGroupId);
  }
};

struct UINotify::BattlePassObserver final : Observer {
  // Subscribes without a scope, and HasNews takes no id, so none of the badge's ids matter for
  // this kind.
  explicit BattlePassObserver(const UINotify& badge) : Observer(badge) { UserArena::Ins().Subscribe(this); }
  bool HasNews() const override { return UserArena::Ins().HaveRewardCanClaim(); }
};

struct UINotify::IAPGroupObserver final : Observer {
  explicit IAPGroupObserver(const UINotify& badge) : Observer(badge) {
    UserStore::Ins().Subscribe(this, {badge.iapGroupId.ToString()});
  }
  bool HasNews() const override { return UserStore::Ins().HaveFreePackage(badge.iapGroupId); }
};

struct UINotify::ShopObserver final : Observer {
  explicit ShopObserver(const UINotify& badge) : Observer(badge) {
    UserShop::Ins().Subscribe(this, {badge.shopId.ToString()});
  }
  bool HasNews() const override {
    const auto shop = UserShop::Ins().Find(badge.shopId);
    // A shop that is not found counts as no news.
    return shop && shop->HaveFreeItem();
  }
};

struct UINotify::QuestObserver final : Observer {
  explicit QuestObserver(const UINotify& badge) : Observer(badge) {
    UserQuest::Ins().Subscribe(this, {badge.questId.ToString()});
  }
  bool HasNews() const override {
    const auto quest = UserQuest::Ins().Find(badge.questId);
    return quest && quest->CanClaim() && !quest->Claimed();
  }
};

// Not tied to enabling: the badge hides its own node, so a subscription that ended on disabling
// would be lost at the first hiding, and nothing would show the badge again.
void UINotify::OnFirstFrame() { observer = CreateObserver(); }

std::unique_ptr<UINotify::Observer> UINotify::CreateObserver() const {
  switch (notify) {
    case NotifyType::Achievement:
      return std::make_unique<AchievementGroupObserver>(*this);
    case NotifyType::QuestGroup:
      return std::make_unique<QuestGroupObserver>(*this);
    case NotifyType::BattlePass:
      return std::make_unique<BattlePassObserver>(*this);
    case NotifyType::IAP:
      return std::make_unique<IAPGroupObserver>(*this);
    case NotifyType::Shop:
      return std::make_unique<ShopObserver>(*this);
    case NotifyType::Quest:
      return std::make_unique<QuestObserver>(*this);
  }
  // Reached only with a value outside the enum; the badge then has no observer to switch its node.
  return nullptr;
}

}  // namespace korvel
