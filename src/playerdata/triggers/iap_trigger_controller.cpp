/*
 * Matches player actions and visited locations to package offers. Init gives each trigger one
 * IAPTriggerData, listed under each of its actions; OnUserAction counts on it and makes it active
 * when ready. OnEnterLocation then checks the conditions of the active ones there, picks a package
 * and lets Fire reset the count and tell the listeners.
 */
#include "playerdata/triggers/iap_trigger_controller.h"

#include <algorithm>

#include "content/catalogues/iap_package_asset.h"
#include "core/collections/list_ext.h"
#include "core/math_ext.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

bool StatPasses(const ComparableValueInt& comparison) {
  return comparison.Compare(static_cast<int>(UserData::Stat(comparison.contentId)));
}

}  // namespace

void IAPTriggerController::Init() {
  for (const auto& trigger : IAPPackageAsset::Ins()->triggers) {
    const auto data = std::make_shared<IAPTriggerData>(trigger);
    // The lists share one counter: with actions 4 and 9, one of each makes a progress of 2. Init
    // must run once, as a second run would add second counters.
    for (const int actionId : trigger->actions) actionTriggerDatas[actionId].push_back(data);
  }
}

void IAPTriggerController::OnUserAction(const ActionData& action, std::int64_t) {
  for (const auto& data : actionTriggerDatas[action.id]) {
    ++data->progress;
    // With frequences 3 and sessionEvent 2, the third action makes the trigger active, and after
    // two firings further actions no longer do.
    if (data->Activable()) AddToActive(data);
  }
}

void IAPTriggerController::OnEnterLocation(int locationId) {
  // The copy is needed because Fire removes entries from the list. A trigger whose conditions
  // fail, or that finds no package, stays active for the next visit.
  for (const auto& data : std::vector(GetActives(locationId))) {
    // A listener may have entered this location again, and so used up a later trigger.
    if (!ListExt::Contains(GetActives(locationId), data) || !SatifyUserTargeted(*data)) continue;
    const IAPTrigger& trigger = *data->Trigger;
    const bool targeted = trigger.userTargeted && !trigger.targetedContents.empty();
    const auto ids = targeted ? FindPackageIdsByUserTargeted(trigger.targetedContents) : trigger.nonTargetedPackageIds;
    if (!ids.empty()) Fire(data, ListExt::Random(ids));
  }
}

void IAPTriggerController::Fire(const std::shared_ptr<IAPTriggerData>& data, const IAPPackageId& packageId) {
  // The state is reset before the listeners run, so one that enters the location again doesn't
  // fire this trigger twice.
  data->progress = 0;
  ++data->eventCount;
  RemoveFromActive(data);
  for (const auto& listener : std::vector(listeners)) {
    if (listener) listener->OnIAPTrigger(packageId);
  }
}

void IAPTriggerController::RegisterListener(IAPTriggerListener* listener) {
  if (std::ranges::count(listeners, listener, &Ref<IAPTriggerListener>::Get) == 0) listeners.emplace_back(listener);
}

void IAPTriggerController::UnregisterListener(IAPTriggerListener* listener) {
  // Entries whose listener is gone are swept out as well.
  std::erase_if(listeners, [listener](const auto& held) { return !held || held.Get() == listener; });
}

void IAPTriggerController::AddToActive(const std::shared_ptr<IAPTriggerData>& data) {
  auto& actives = GetActives(data->Trigger->locationId);
  if (!ListExt::Contains(actives, data)) actives.push_back(data);
}

void IAPTriggerController::RemoveFromActive(const std::shared_ptr<IAPTriggerData>& data) {
  RemoveFirst(GetActives(data->Trigger->locationId), data);
}

bool IAPTriggerController::SatifyUserTargeted(const IAPTriggerData& data) {
  const auto& conditions = data.Trigger->conditions;
  if (data.Trigger->triggerType == TriggerType::AllConditionsMatched) return std::ranges::all_of(conditions, IsSatify);
  // Without conditions both kinds pass.
  return conditions.empty() || std::ranges::any_of(conditions, IsSatify);
}

bool IAPTriggerController::IsSatify(const IAPTriggerCondition& condition) {
  if (condition.scope == Scope::UserStat) return StatPasses(condition);
  if (condition.scope != Scope::UserCurrency) return false;
  const auto currency = UserCurrency::Get(condition.contentId);
  // A missing currency fails, and a value of 3000000000 compares as 2147483647.
  return currency && condition.Compare(MathExt::Saturate<int>(currency->Value()));
}

std::vector<IAPPackageId> IAPTriggerController::FindPackageIdsByUserTargeted(
    const SharedList<IAPTriggerTargetedContent>& contents) {
  for (const auto& content : contents) {
    // The first content whose stats all pass wins, so the order is the priority; one without stats
    // matches every player.
    if (std::ranges::all_of(content->userStats, StatPasses)) return content->contents;
  }
  return {};
}

}  // namespace korvel
