#pragma once

#include <memory>
#include <stdexcept>

#include "monetisation/ads/ads_network.h"
#include "monetisation/ads/controllers/ads_controller.h"

namespace korvel::ads::AdsFactory {

struct MissingCreatorError : std::out_of_range {
  explicit MissingCreatorError(const std::string& name) : std::out_of_range("Can not find creator of " + name) {}
};

std::unique_ptr<AdsNetwork> CreateAdsNetwork(const AdsNetworkConfig& config);
std::unique_ptr<AdsController> CreateAdsController(AdsType type);

}  // namespace korvel::ads::AdsFactory
