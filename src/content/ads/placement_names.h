#pragma once

#include "content/ads/ads_type.h"
#include "content/base/base_data.h"

// Places in the game where an advert shows, by which a network can pick one of several ad units.
namespace korvel::ads {

struct AdsPlacementNameDefine : BaseData {
  using BaseData::BaseData;

  FIELDS(AdsPlacementNameDefine, (BaseData))
};

// The names that a network defines for one format.
struct AdsPlacementNames {
  AdsType type = AdsType::BANNER;
  std::vector<AdsPlacementNameDefine> names;

  FIELDS(AdsPlacementNames, (), type, names)
};

// The ad unit for the defined name that has the same id.
struct AdsPlacementName : BaseData {
  using BaseData::BaseData;

  std::string placement;

  FIELDS(AdsPlacementName, (BaseData), placement)
};

struct NativeAdsPlacementName {
  NativeAdsPlacementName(std::string name = "") : name(std::move(name)) {}

  operator std::string() const { return name; }
  std::string ToString() const { return name; }

  std::string name;
  NativeAdsType type = NativeAdsType::SMALL;

  FIELDS(NativeAdsPlacementName, (), name, type)
};

struct RewardsAdsPlacementName {
  RewardsAdsPlacementName(std::string name = "") : name(std::move(name)) {}

  operator std::string() const { return name; }
  std::string ToString() const { return name; }

  std::string name;

  FIELDS(RewardsAdsPlacementName, (), name)
};

}  // namespace korvel::ads
