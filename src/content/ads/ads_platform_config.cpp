/*
 * Looks up advert settings by type or network, and keeps the placement names in the displays in
 * step with their definitions. The three OnAdsPlacementName methods take one path: NameLists
 * gathers the list concerned from each display of the format, and the method edits those lists by
 * the definition's id.
 */
#include "content/ads/ads_platform_config.h"

namespace korvel::ads {
namespace {

// A placementIdx of 1 picks placementNames, and any other value placementName2nds. The pointers
// lead into the platform's own displays, so edits through them take effect there. Without a format
// of this type the result is empty, and the callers do nothing.
std::vector<std::vector<AdsPlacementName>*> NameLists(AdsPlatformConfig& platform, AdsType type, int placementIdx) {
  const auto format = std::ranges::find(platform.formats, type, &AdsFormatConfig::type);
  if (format == platform.formats.end()) return {};
  std::vector<std::vector<AdsPlacementName>*> lists;
  for (DisplayConfig& display : format->displays) {
    lists.push_back(placementIdx == 1 ? &display.placementNames : &display.placementName2nds);
  }
  return lists;
}

}  // namespace

std::string DisplayConfig::ToString() const { return fmt::format("{}|{}", EnumName(networkId), order); }

const DisplayConfig* AdsFormatConfig::FindDisplay(AdsNetworkID networkId) const {
  const auto found = std::ranges::find(displays, networkId, &DisplayConfig::networkId);
  return found == displays.end() ? nullptr : &*found;
}

OrderedMap<AdsType, FormatUsage> NetworkUsage::Formats() const {
  OrderedMap<AdsType, FormatUsage> byType;
  // Of two usages with the same type, the later replaces the earlier.
  for (const FormatUsage& usage : formats) byType[usage.type] = usage;
  return byType;
}

const AdsFormatConfig* AdsPlatformConfig::FindAdsFormat(AdsType type) const {
  const auto found = std::ranges::find(formats, type, &AdsFormatConfig::type);
  return found == formats.end() ? nullptr : &*found;
}

void AdsPlatformConfig::OnAdsPlacementNameAdded(AdsType type, const AdsPlacementNameDefine& define, int placementIdx) {
  // Only the id is set here; the name is copied by OnAdsPlacementNameChanged.
  for (auto* names : NameLists(*this, type, placementIdx)) names->emplace_back().id = define.id;
}

void AdsPlatformConfig::OnAdsPlacementNameRemoved(AdsType type, const AdsPlacementNameDefine& define,
                                                  int placementIdx) {
  for (auto* names : NameLists(*this, type, placementIdx)) {
    if (const auto found = std::ranges::find(*names, define.id, &BaseData::id); found != names->end())
      names->erase(found);
  }
}

void AdsPlatformConfig::OnAdsPlacementNameChanged(AdsType type, const AdsPlacementNameDefine& define,
                                                  int placementIdx) {
  for (auto* names : NameLists(*this, type, placementIdx)) {
    if (const auto found = std::ranges::find(*names, define.id, &BaseData::id); found != names->end()) {
      found->name = define.name;
    }
  }
}

}  // namespace korvel::ads
