#include "ui/player/ui_notify.h"

#include "economy/progress/user_arena.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"

namespace korvel {

void UINotify::OnFirstFrame() {
  switch (notify) {
    case NotifyType::Achievement:
      return UserAchievement::Ins().Subscribe(this, {achievementGroupId.ToString()});
    case NotifyType::QuestGroup:
      return UserQuest::Ins().Subscribe(this, {questGroupId.ToString()});
    case NotifyType::BattlePass:
      return UserArena::Ins().Subscribe(this);
    case NotifyType::IAP:
      return UserStore::Ins().Subscribe(this, {iapGroupId.ToString()});
    case NotifyType::Shop:
      return UserShop::Ins().Subscribe(this, {shopId.ToString()});
    case NotifyType::Quest:
      return UserQuest::Ins().Subscribe(this, {questId.ToString()});
  }
}

bool UINotify::HasNews() const {
  switch (notify) {
    case NotifyType::Achievement:
      return UserAchievement::Ins().HaveAchievementReward(achievementGroupId);
    case NotifyType::QuestGroup:
      return UserQuest::Ins().HaveReward(questGroupId) || UserQuest::Ins().HavePointReward(questGroupId);
    case NotifyType::BattlePass:
      return UserArena::Ins().HaveRewardCanClaim();
    case NotifyType::IAP:
      return UserStore::Ins().HaveFreePackage(iapGroupId);
    case NotifyType::Shop: {
      const auto shop = UserShop::Ins().Find(shopId);
      return shop && shop->HaveFreeItem();
    }
    case NotifyType::Quest: {
      const auto quest = UserQuest::Ins().Find(questId);
      return quest && quest->CanClaim() && !quest->Claimed();
    }
  }
  return false;
}

}  // namespace korvel
