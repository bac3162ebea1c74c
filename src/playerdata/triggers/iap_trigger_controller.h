#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "content/action_data.h"
#include "content/catalogues/iap_trigger.h"
#include "core/singleton_component.h"
#include "playerdata/triggers/iap_trigger_listener.h"

namespace korvel {

// How far one trigger has come in this run.
struct IAPTriggerData {
  bool Activable() const { return progress >= Trigger->frequences && eventCount < Trigger->sessionEvent; }
  std::string ToString() const { return Trigger->name; }

  const std::shared_ptr<const IAPTrigger> Trigger;
  int progress = 0;  // Actions since it last fired.
  int eventCount = 0;
};

// Counts the player's actions, and offers a package when the player enters the location of a trigger that is ready.
class IAPTriggerController : public SingletonComponent<IAPTriggerController> {
 public:
  void Init();
  // Each call counts once, whatever the value.
  void OnUserAction(const ActionData& action, std::int64_t value);
  // A trigger that fires is used up even if nobody listens.
  void OnEnterLocation(int locationId);

  void RegisterListener(IAPTriggerListener* listener);
  void UnregisterListener(IAPTriggerListener* listener);

  SharedList<IAPTriggerData>& GetActives(int locationId) { return activableTriggers[locationId]; }
  void AddToActive(const std::shared_ptr<IAPTriggerData>& data);
  void RemoveFromActive(const std::shared_ptr<IAPTriggerData>& data);

  static bool SatifyUserTargeted(const IAPTriggerData& data);
  static bool IsSatify(const IAPTriggerCondition& condition);
  static std::vector<IAPPackageId> FindPackageIdsByUserTargeted(const SharedList<IAPTriggerTargetedContent>& contents);

 private:
  void Fire(const std::shared_ptr<IAPTriggerData>& data, const IAPPackageId& packageId);

  std::map<int, SharedList<IAPTriggerData>> actionTriggerDatas;
  std::map<int, SharedList<IAPTriggerData>> activableTriggers;  // By location.
  std::vector<Ref<IAPTriggerListener>> listeners;

  FIELDS(IAPTriggerController, (SingletonComponent))
};

}  // namespace korvel
