/*
 * Runs the player's session: login, the change of day, regular upkeep, and the passing of game
 * actions to quests, purchase triggers and listeners. Init subscribes to currency changes and to
 * UserData's login event, whose handler updates the economy and refills the lists that the tick
 * walks. A finished login sets a timer for the next day; a pause cancels it, and a resume sets it
 * again or logs in at once.
 */
#include "playerdata/core_handler.h"

#include <cmath>
#include <utility>

#include "content/config/global_config.h"
#include "content/definitions/action_definition.h"
#include "core/collections/list_ext.h"
#include "core/math_ext.h"
#include "core/tick_interval.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"
#include "economy/wallet/user_currency.h"
#include "facades/tracking/tracking_manager.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/triggers/iap_trigger_controller.h"

namespace korvel {
namespace {

constexpr float kTickSeconds = 0.5f;

// Drops the sign, so a change of -50 counts as 50.
std::int64_t SizeOfLastChange(const Currency& currency) {
  return MathExt::Saturate<std::int64_t>(std::abs(currency.Modifier()));
}

void StartNewDay() {
  UserArena::Ins().UpdateSeason();
  UserOnlineReward::Ins().UpdateNewDayLogin();
  UserStore::Ins().UpdateNewDayLogin();
  // Passed as a callback, so UserQuest decides when the login action is counted.
  UserQuest::Ins().UpdateNewDayLogin([] { CoreHandler::DoAction(ActionDefinition::LoginDayAction(), 1); });
  UserGatcha::Ins().UpdateNewDayLogin();
  TrackingManager::OnFirstLoginDay();
}

void ContinueDay() {
  UserOnlineReward::Ins().UpdateLogin();
  UserStore::Ins().UpdateLogin();
  UserQuest::Ins().UpdateLogin();
}

}  // namespace

void CoreHandler::AddRequiredComponents(Node& node) { node.GetOrAdd<TickInterval>(); }

void CoreHandler::OnAttached() {
  SingletonComponent::OnAttached();
  IAPTriggerController::Ins()->Init();
  TickInterval& ticker = GetNode().GetOrAdd<TickInterval>();
  ticker.interval = kTickSeconds;
  ticker.onTick = {this, &CoreHandler::OnTick};
}

void CoreHandler::Init() {
  // A second call must stop here, or the handlers would be added twice and one currency change
  // would count as two actions.
  if (std::exchange(initialized, true)) return;
  UserCurrency::Ins().OnCurrencyUsed.Add(this, &CoreHandler::OnCurrencyUsed);
  UserCurrency::Ins().OnCurrencyAdded.Add(this, &CoreHandler::OnCurrencyAdded);
  UserData::Ins().onLogin.Add(this, UpdateLogin);
  *TrackingManager::lifeTime = UserData::Ins().lifeTime;
  WatchStats();
  (*onInitialized)();
}

void CoreHandler::OnFrame() { *TrackingManager::lifeTime = UserData::Ins().lifeTime += RealDeltaTime(); }

void CoreHandler::OnTick() {
  // Both loops walk copies, because a login replaces these lists and could otherwise do so in the
  // middle of a loop.
  for (const auto& shop : std::vector(refreshableShops)) {
    if (shop->CanRefresh()) shop->DoRefreshAsync(false);
  }
  for (const auto& currency : std::vector(growableCurrencies)) currency->UpdateGrow();
  if (GlobalConfig::StoreRemoteData()) remotedata::RemoteDataManager::Update();
}

Task<> CoreHandler::DoLogin() {
  // Callers who ask during a login share the running one instead of starting another.
  if (!login.IsDone()) return login;
  const Task<> started = login = RunLogin();
  // Only the callers hold a finished login, so that its error is logged if none of them asks for it.
  started.WhenDone(Handler<>(this, [this] { login = {}; }));
  return started;
}

Task<> CoreHandler::RunLogin() {
  co_await SynchronizableTime::CacheTimes(UserData::UserId());
  co_await UserData::Ins().UpdateLogin();
  PrepareForNextDayLogin();
  if (GlobalConfig::VerboseLog()) LogInfo("Login {} - {}", UserData::ProfileId(), UserData::UserId());
}

void CoreHandler::PrepareForNextDayLogin() {
  // The earlier timer goes first, so repeated calls leave one timer waiting.
  nextDayLoginDT.Cancel();
  nextDayLoginDT = LoginAfter(double{UserData::SecondsForNextDay()} + kGapLoginTime);
}

Task<> CoreHandler::LoginAfter(double seconds) {
  co_await RealSeconds(seconds);
  // Lets go of its own handle first; otherwise PrepareForNextDayLogin, reached through DoLogin,
  // could cancel the task that is running it.
  nextDayLoginDT = {};
  DoLogin();
}

void CoreHandler::OnPause(bool paused) {
  if (!initialized) return;
  if (paused) {
    // No timer is needed during a pause, as the resume works out the remaining time afresh.
    std::exchange(nextDayLoginDT, {}).Cancel();
  } else if (UserData::SecondsForNextDay() <= 0) {
    // The day ended during the pause, so the login is due now.
    DoLogin();
  } else {
    PrepareForNextDayLogin();
  }
}

void CoreHandler::UpdateLogin(bool newDay) {
  UserCurrency::Ins().UpdateLogin();
  UserShop::Ins().UpdateLogin();
  UserGatcha::Ins().UpdateLogin();  // Before a new day can end the wheel that owes them.
  newDay ? StartNewDay() : ContinueDay();
  if (GlobalConfig::StoreRemoteData()) {
    UserShop::Ins().CorrectSyncShops();
    UserStore::Ins().CorrectSyncStores();
  }
  // Taken after the updates above, so that the tick works with the shops and currencies as this
  // login left them.
  Ins()->growableCurrencies = UserCurrency::Ins().GrowableCurrencies();
  Ins()->refreshableShops = ListExt::FindAll(UserShop::Ins().Shops(), &Shop::RefreshEnabled);
  (*OnLoginEvent)(newDay);
}

// Quests count the action first, then the purchase triggers if their controller exists, and
// listeners hear of it last.
void CoreHandler::DoAction(const ActionData& action, std::int64_t value) {
  UserQuest::DoAction(action, value);
  if (const auto triggers = IAPTriggerController::Ins()) triggers->OnUserAction(action, value);
  (*OnGameActionEvent)(action);
}

void CoreHandler::EnterLocation(int locationId) {
  if (const auto triggers = IAPTriggerController::Ins()) triggers->OnEnterLocation(locationId);
}

// The amount becomes the action's value: using 50 of a currency reports its use action with 50.
void CoreHandler::OnCurrencyUsed(Currency& currency) {
  DoAction(ActionDefinition::UseCurrencyAction(currency.Id()), SizeOfLastChange(currency));
}

void CoreHandler::OnCurrencyAdded(Currency& currency) {
  DoAction(ActionDefinition::GainCurrencyAction(currency.Id()), SizeOfLastChange(currency));
}

}  // namespace korvel
