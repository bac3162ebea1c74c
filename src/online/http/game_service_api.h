#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/http/rest_api.h"

namespace korvel {

// The maker's service beside the leaderboard.
namespace GameServiceAPI {

// Taken from the selected profile on first use.
const std::string& Url();

template <class T>
Task<T> Get(std::string_view request) {
  return RestAPI::GET<T>(Url() + std::string(request));
}

}  // namespace GameServiceAPI

struct GeoCountry {
  std::vector<int> range;
  std::string country;

  FIELDS(GeoCountry, (), range, country)
};

namespace ApplicationHelper {

// None, and an error in the log, if the service does not say.
Task<std::optional<GeoCountry>> GetGeoCountry();

}  // namespace ApplicationHelper
}  // namespace korvel
