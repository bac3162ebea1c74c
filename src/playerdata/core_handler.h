#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "content/action_data.h"
#include "core/singleton_component.h"

namespace korvel {

class Currency;
class Shop;
class StatProgressGroupDetail;

// The hub of the game around the matches: it runs the login and the day's roll-over, ticks the timed records,
// uploads their changes, and carries the player's actions to whoever counts them.
class CoreHandler : public SingletonComponent<CoreHandler> {
 public:
  // Seconds after the day's end at which the next login runs.
  static constexpr float kGapLoginTime = 0.5f;

  static inline const WorldLocal<float> ScaleFactor{1.0f};
  static inline const WorldLocal<Event<const ActionData&>> OnGameActionEvent;
  static inline const WorldLocal<Event<bool>> OnLoginEvent;  // True on a new day.
  // Raised at the end of Init, for the views that follow the player's records.
  static inline const WorldLocal<Event<>> onInitialized;

  // Connects the records to each other. Call it before the first DoLogin; a repeat does nothing.
  void Init();
  // While a login is running, this gives that one.
  Task<> DoLogin();
  void PrepareForNextDayLogin();

  // Tells the records of a login.
  static void UpdateLogin(bool newDay);
  static void DoAction(const ActionData& action, std::int64_t value);
  static void EnterLocation(int locationId);
  static void ExitLocation(int /*locationId*/) {}

  // What follows from a change of a stat.
  static void OnLayerStatUpdated(int statId);
  static void UpdateUnlockCondition(int statId);
  static void UpdateActiveProgress(const StatProgressGroupDetail& track);
  static void UpdatePremiumActiveProgress(const StatProgressGroupDetail& track);
  static void UpdatePassiveProgress(const StatProgressGroupDetail& track);
  static void UpdatePremiumPassiveProgress(const StatProgressGroupDetail& track);

  void AddRequiredComponents(Node& node) override;
  void OnAttached() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

 private:
  void WatchStats();
  void WatchTrack(const std::shared_ptr<StatProgressGroupDetail>& track);
  // Calls the handler now, and whenever the stat is set.
  void WatchStat(int statId, std::function<void()> handler);
  Task<> RunLogin();
  Task<> LoginAfter(double seconds);
  void OnTick();
  void OnCurrencyUsed(Currency& currency);
  void OnCurrencyAdded(Currency& currency);

  std::vector<std::shared_ptr<Shop>> refreshableShops;
  std::vector<std::shared_ptr<Currency>> growableCurrencies;
  Task<> login;
  Task<> nextDayLoginDT;
  bool initialized = false;

  FIELDS(CoreHandler, (SingletonComponent))
};

}  // namespace korvel
