/*
 * Supplies the game service's base address and fetches the country data from it.
 */
#include "online/http/game_service_api.h"

#include "content/config/global_config.h"

namespace korvel {

const std::string& GameServiceAPI::Url() {
  static WorldLocal<std::string> url;
  // Once filled, the address is not read from the config again.
  if (url->empty()) *url = GlobalConfig::GameServiceURL();
  return *url;
}

Task<std::optional<GeoCountry>> ApplicationHelper::GetGeoCountry() {
  try {
    co_return co_await GameServiceAPI::Get<GeoCountry>("/get/geo");
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    co_return std::nullopt;
  }
}

}  // namespace korvel
