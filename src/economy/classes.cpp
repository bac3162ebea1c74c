/*
 * Makes the economy's classes known by name, after those of the player data, and then answers a
 * question that PlayerHooks asks about the inventory. Both happen in one call, so until
 * RegisterEconomyClasses has run, neither the names nor the answer are set from here.
 */
#include "economy/classes.h"

#include "content/player_hooks.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/inventory/user_inventory.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/progress/user_progress.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_rewards.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"
#include "economy/user_social_data.h"
#include "economy/user_tutorial.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/classes.h"

namespace korvel {

void RegisterEconomyClasses() {
  RegisterPlayerDataClasses();
  RegisterClass<Item>("Item");
  RegisterClass<UserAchievement>("UserAchievement");
  RegisterClass<UserArena>("UserArena");
  RegisterClass<UserCurrency>("UserCurrency");
  RegisterClass<UserGatcha>("UserGatcha");
  RegisterClass<UserInventory>("UserInventory");
  RegisterClass<UserOnlineReward>("UserOnlineReward");
  RegisterClass<UserProgress>("UserProgress");
  RegisterClass<UserQuest>("UserQuest");
  RegisterClass<UserRewards>("UserRewards");
  RegisterClass<UserShop>("UserShop");
  RegisterClass<UserSocialData>("UserSocialData");
  RegisterClass<UserStore>("UserStore");
  RegisterClass<UserTutorial>("UserTutorial");

  // The inventory is searched at each call, so the answer follows later unlocks. An id that it
  // does not find counts as not unlocked, just like a locked item; the amount plays no part.
  PlayerHooks::holdsUnlocked = [](int itemId) {
    const auto item = UserInventory::Find(itemId);
    return item && !item->Locked();
  };
}

}  // namespace korvel
