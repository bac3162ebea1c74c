#pragma once

#include <string_view>

namespace platform::AppInfo {

inline constexpr std::string_view kDisplayName = "Brontel";
inline constexpr std::string_view kPackageId = "com.dedavez.brontel";
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr int kVersionCode = 1;
inline constexpr std::string_view kPlatformName = "Linux";

// A development build keeps its profiles and matches apart from the players'. It has nothing to do with optimisation.
inline constexpr bool kIsDevelopmentBuild = false;

}  // namespace platform::AppInfo
