#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/task.h"

// The values that the operators can change without a new build. Fetched ones are kept from launch to launch.
namespace platform::RemoteValues {

// True if the values have changed. Fails with a CloudError.
engine::Task<bool> FetchAndActivate();

// What the key reads as, until the end of this run, while no value is fetched for it.
void SetDefault(std::string_view key, std::string text);

// These throw DataError for a key that has no value, or whose text is not of that kind.
std::string GetText(std::string_view key);
std::int64_t GetInt64(std::string_view key);
double GetDouble(std::string_view key);
// Knows true/false, yes/no, on/off and 1/0, in any letter case.
bool GetBool(std::string_view key);

}  // namespace platform::RemoteValues
