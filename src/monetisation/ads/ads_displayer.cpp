/*
 * Answers for a displayer's network and gives its placements as lists, whether the config holds
 * one or several.
 */
#include "monetisation/ads/ads_displayer.h"

#include "monetisation/ads/ads_network.h"

namespace korvel::ads {
namespace {

// An empty placement gives an empty list, not a list holding an empty string.
std::vector<std::string> ListOf(const std::string& placement) {
  return placement.empty() ? std::vector<std::string>() : std::vector{placement};
}

}  // namespace

AdsNetworkID AdsDisplayer::NetworkID() const { return network.Id(); }

std::string AdsDisplayer::NetworkName() const { return network.ToString(); }

std::vector<std::string> AdsDisplayer::Placements() const {
  return config.useMultiPlacements ? config.placements : ListOf(config.placement);
}

// Follows the same flag as Placements, so main and backup units come from the same kind of
// setting.
std::vector<std::string> AdsDisplayer::Placement2nds() const {
  return config.useMultiPlacements ? config.placement2nds : ListOf(config.placement2nd);
}

}  // namespace korvel::ads
