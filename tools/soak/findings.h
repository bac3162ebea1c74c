#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace soak {

// What a long run found, and how much it did to find it.
struct Findings {
  std::vector<std::string> faults;
  std::map<std::string, std::int64_t> counts;
};

}  // namespace soak
