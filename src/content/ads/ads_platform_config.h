#pragma once

#include "content/ads/placement_names.h"

namespace korvel::ads {

// One network serving one format.
struct DisplayConfig {
  std::string ToString() const;

  AdsNetworkID networkId = AdsNetworkID::APPLOVIN;
  int order = 1;  // The lowest serves first; of app-open and native adverts only the highest serves.
  std::string placement;
  std::string placement2nd;  // The backup.
  bool useMultiPlacements = false;
  std::vector<std::string> placements;
  std::vector<std::string> placement2nds;
  bool useAdsPlacementName = false;
  std::vector<AdsPlacementName> placementNames;
  std::vector<AdsPlacementName> placementName2nds;

  FIELDS(DisplayConfig, (), networkId, order, placement, placement2nd, useMultiPlacements, placements, placement2nds,
         useAdsPlacementName, placementNames, placementName2nds)
};

struct AdsFormatConfig {
  const DisplayConfig* FindDisplay(AdsNetworkID networkId) const;

  AdsType type = AdsType::BANNER;
  std::vector<DisplayConfig> displays;

  FIELDS(AdsFormatConfig, (), type, displays)
};

struct FormatUsage {
  enum class ORDER { NONE, MAIN, BACKUP };
  NESTED_ENUM_NAMES(ORDER, NONE, MAIN, BACKUP)

  AdsType type = AdsType::BANNER;
  ORDER order = ORDER::NONE;

  FIELDS(FormatUsage, (), type, order)
};

struct NetworkUsage {
  // Of two usages of one format, the later.
  OrderedMap<AdsType, FormatUsage> Formats() const;

  AdsNetworkID id = AdsNetworkID::APPLOVIN;
  std::vector<FormatUsage> formats;

  FIELDS(NetworkUsage, (), id, formats)
};

// Which networks serve which format on one platform.
struct AdsPlatformConfig {
  const AdsFormatConfig* FindAdsFormat(AdsType type) const;

  // These keep the entries of every display of a format in step with the defined names. A `placementIdx` of 1
  // means the first placements, any other the backups.
  void OnAdsPlacementNameAdded(AdsType type, const AdsPlacementNameDefine& define, int placementIdx);
  void OnAdsPlacementNameRemoved(AdsType type, const AdsPlacementNameDefine& define, int placementIdx);
  void OnAdsPlacementNameChanged(AdsType type, const AdsPlacementNameDefine& define, int placementIdx);

  std::vector<AdsFormatConfig> formats;
  std::vector<NetworkUsage> usages;

  FIELDS(AdsPlatformConfig, (), formats, usages)
};

}  // namespace korvel::ads
