#include "monetisation/ads/ads_network.h"

namespace korvel::ads {

AdsDisplayer& AdsNetwork::RegisterDisplayer(AdsType type, const DisplayConfig& display) {
  if (!displayers.contains(type)) displayers.try_emplace(type, CreateAdsDisplayer(type, display));
  return *displayers.at(type);
}

void AdsNetwork::InitDisplayers() {
  for (const auto& [type, displayer] : displayers) displayer->Init();
}

void AdsNetwork::ThrowNoCreator(std::string_view buildSymbol, AdsType type) {
  throw std::invalid_argument(fmt::format("{} not defined. Can not find creators of {}", buildSymbol, EnumName(type)));
}

void AdsNetwork::CompleteInit() {
  if (PendingDisplayerInit()) InitDisplayers();
  tcs.SetResult(true);
}

}  // namespace korvel::ads
