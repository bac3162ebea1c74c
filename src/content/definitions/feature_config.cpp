#include "content/definitions/feature_config.h"

namespace korvel {
namespace {

std::shared_ptr<FeatureConfig> MakeBuiltIn(std::string name) {
  auto feature = std::make_shared<FeatureConfig>(std::move(name));
  feature->canEditName = false;
  return feature;
}

struct BuiltInFeatures {
  std::shared_ptr<FeatureConfig> onlineReward = MakeBuiltIn("OnlineReward");
  std::shared_ptr<FeatureConfig> achievement = MakeBuiltIn("Achievement");
  std::shared_ptr<FeatureConfig> arena = MakeBuiltIn("Arena");
  std::shared_ptr<FeatureConfig> gatcha = MakeBuiltIn("Gatcha");
};

}  // namespace

std::shared_ptr<FeatureConfig> FeatureConfig::OnlineReward() { return Local<BuiltInFeatures>().onlineReward; }
std::shared_ptr<FeatureConfig> FeatureConfig::Achievement() { return Local<BuiltInFeatures>().achievement; }
std::shared_ptr<FeatureConfig> FeatureConfig::Arena() { return Local<BuiltInFeatures>().arena; }
std::shared_ptr<FeatureConfig> FeatureConfig::Gatcha() { return Local<BuiltInFeatures>().gatcha; }

}  // namespace korvel
