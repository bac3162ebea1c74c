#pragma once

#include "content/base/base_data.h"
#include "content/properties/comparable_value_int.h"
#include "content/typed_ids.h"

namespace korvel {

enum class TriggerType { AllConditionsMatched, AnyConditionMatched };
ENUM_NAMES(TriggerType, AllConditionsMatched, AnyConditionMatched)

enum class Scope { UserStat, UserCurrency };
ENUM_NAMES(Scope, UserStat, UserCurrency)

struct IAPTriggerCondition : ComparableValueInt {
  Scope scope = Scope::UserStat;  // What `contentId` names.

  FIELDS(IAPTriggerCondition, (ComparableValueInt), scope)
};

// The packages for players whose stats pass every comparison.
struct IAPTriggerTargetedContent : Cloneable {
  IAPTriggerTargetedContent() = default;
  explicit IAPTriggerTargetedContent(std::string name) : name(std::move(name)) {}

  std::string name;
  std::vector<ComparableValueInt> userStats;
  std::vector<IAPPackageId> contents;

  FIELDS(IAPTriggerTargetedContent, (Cloneable), name, userStats, contents)
};

// Offers a package when the player enters a location after enough actions.
struct IAPTrigger : BaseData {
  using BaseData::BaseData;

  int locationId = kNoId;
  int frequences = 1;    // The actions needed.
  int sessionEvent = 1;  // How often it may fire in one run.
  TriggerType triggerType = TriggerType::AllConditionsMatched;
  bool userTargeted = false;
  std::vector<IAPPackageId> nonTargetedPackageIds;
  SharedList<IAPTriggerTargetedContent> targetedContents;
  std::vector<IAPTriggerCondition> conditions;
  std::vector<int> actions;

  FIELDS(IAPTrigger, (BaseData), locationId, frequences, sessionEvent, triggerType, userTargeted, nonTargetedPackageIds,
         targetedContents, conditions, actions)
};

}  // namespace korvel
