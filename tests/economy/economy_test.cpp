/*
 * Brings up a player's economy the way a launch does and moves it through time. Boot picks the
 * storage, prepares the remote document when the cloud is used, then initialises and logs in.
 * Reboot repeats Boot with the remembered storage, and Wait advances the clock in the running
 * game. Both end with a settling run, so a test can check results straight after them.
 */
#include "economy/economy_test.h"

#include "content/config/global_config.h"
#include "economy/classes.h"
#include "economy/inventory/user_inventory.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/progress/user_progress.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"
#include "economy/user_tutorial.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/remote/firestore.h"

namespace korvel {
namespace {

// Long enough for a tick and the server's answers to it.
constexpr double kSettleSeconds = 1.5;

template <class... Records>
void Bind() {
  (Records::Ins().CreateRemoteUpdater(), ...);
}

}  // namespace

void EconomyTest::Boot(Storage how) {
  storage = how;
  RegisterEconomyClasses();
  Start(how == Storage::Device ? Mode::Device : Mode::Server);
  // Only Cloud turns these on. CloudWithDeviceDates uses the document too, but leaves both off.
  GlobalConfig::SelectedProfile()->syncDate = GlobalConfig::SelectedProfile()->syncArena = how == Storage::Cloud;
  if (how != Storage::Device) {
    SignInToAccount();
    remotedata::RemoteDataManager::SetFactory<UserDocument>(std::make_shared<remotedata::Firestore>());
    // Updaters exist before the document is fetched, and the fetch is awaited before Init and
    // DoLogin.
    Bind<UserCurrency, UserData, UserProgress, UserInventory, UserQuest, UserShop, UserOnlineReward, UserArena,
         UserStore, UserTutorial>();
    Await(remotedata::RemoteDataManager::GetOrCreate<UserDocument>(UserDocument::kCollection, UserData::UserId()));
  }
  CoreHandler::Ins()->Init();
  Await(CoreHandler::Ins()->DoLogin());
  Run(kSettleSeconds);
}

void EconomyTest::Reboot(double secondsLater) {
  Restart(secondsLater);
  // Uses the member, so a test that assigns storage first moves the player to another storage
  // here.
  Boot(storage);
}

void EconomyTest::Wait(double seconds) {
  GetClock().Skip(seconds);
  Run(kSettleSeconds);
}

double EconomyTest::Balance(int currencyId) { return UserCurrency::Get(currencyId)->Value(); }

}  // namespace korvel
