/*
 * Points ten record singletons at one Firestore-backed user document, then reads or creates that
 * document and completes the step when the task ends. The binding comes before the load, so the
 * updaters exist by the time the document is asked for. With remote storage switched off in
 * GlobalConfig, the step completes at once and binds nothing.
 */
#include "app/boot/steps/sync_remote_data.h"

#include <utility>

#include "content/config/global_config.h"
#include "economy/inventory/user_inventory.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/progress/user_progress.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"
#include "economy/user_tutorial.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/remote/firestore.h"
#include "playerdata/remote/remote_data_manager.h"

namespace korvel {
namespace {

namespace RemoteDataManager = remotedata::RemoteDataManager;
using remotedata::FirestoreUserData;

constexpr float kPauseSeconds = 0.2f;

// The records take their state from the document in this order.
template <class... Records>
void Bind() {
  (Records::Ins().CreateRemoteUpdater(), ...);
}

void BindRecords() {
  RemoteDataManager::SetFactory<FirestoreUserData>(std::make_shared<remotedata::Firestore>());
  Bind<UserCurrency, UserData, UserProgress, UserInventory, UserQuest, UserShop, UserOnlineReward, UserArena, UserStore,
       UserTutorial>();
}

Task<> LoadDocument() {
  co_await RealSeconds(kPauseSeconds);
  co_await RemoteDataManager::GetOrCreate<FirestoreUserData>("Users", UserData::UserId());
}

}  // namespace

void SyncRemoteData::OnStep() {
  if (!GlobalConfig::StoreRemoteData()) return Complete();
  // The exchange sets the flag as it reads it, so a step that runs again loads the document
  // without creating second updaters.
  if (!std::exchange(recordsAreBound, true)) BindRecords();
  CompleteAfter(LoadDocument());
}

}  // namespace korvel
