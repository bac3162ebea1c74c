/*
 * Holds a feature's lock and looks up its catalogue entry on first need, keeping a hit, while a
 * miss is looked up again at the next call.
 */
#include "playerdata/profile/feature.h"

#include "content/definitions/game_definition_asset.h"
#include "playerdata/profile/user_data.h"

namespace korvel {

Feature::Feature(const FeatureConfig& config) : id(config.id), locked(config.locked) {}

const std::shared_ptr<FeatureConfig>& Feature::Config() const {
  if (!config) config = GameDefinitionAsset::Ins()->FindFeature(id);
  return config;
}

std::string Feature::ToString() const { return Config() ? Config()->name : ""; }

void Feature::Unlock() {
  // Cleared before the notification, so that listeners already find the feature open.
  locked = false;
  UserData::Ins().DirtyAndNotify({ToString()});
}

}  // namespace korvel
