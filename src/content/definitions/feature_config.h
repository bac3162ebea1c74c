#pragma once

#include "content/base/base_data.h"
#include "engine/draw/sprite.h"

namespace korvel {

// A part of the game that can be locked until a condition is met.
struct FeatureConfig : BaseData {
  using BaseData::BaseData;

  // The built-in features, whose ids differ from run to run.
  static std::shared_ptr<FeatureConfig> OnlineReward();
  static std::shared_ptr<FeatureConfig> Achievement();
  static std::shared_ptr<FeatureConfig> Arena();
  static std::shared_ptr<FeatureConfig> Gatcha();

  std::string displayName;
  Sprite icon;
  Template uiTemplate;
  bool locked = false;  // For a new player.
  int unlockConditionId = kNoId;
  std::string description;
  bool canEditName = true;

  FIELDS(FeatureConfig, (BaseData), displayName, icon, uiTemplate, locked, unlockConditionId, description, canEditName)
};

}  // namespace korvel
