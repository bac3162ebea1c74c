#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/prelude.h"

// Values that the operators can change without a new build. Each read brings its own default, so it works before Init
// and without a network.
namespace korvel::RemoteConfig {

void Init();

int GetInt(std::string_view key, int defaultValue);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
double GetDouble(std::string_view key, double defaultValue);
std::string GetString(std::string_view key, std::string defaultValue);
bool GetBool(std::string_view key, bool defaultValue);
// The value read as JSON; null if there is none.
DataTree GetTree(std::string_view key);

// The default with the value's JSON laid over it, or untouched if that does not fit.
template <class T>
T Get(std::string_view key, T defaultValue) {
  const DataTree tree = GetTree(key);
  if (tree.IsNull()) return defaultValue;
  try {
    T value = defaultValue;
    ReadInto(tree, value);
    return value;
  } catch (const DataError&) {
    return defaultValue;
  }
}

// Changes the caller's own record, and gives it back.
template <class T>
std::shared_ptr<T> GetObject(std::string_view key, std::shared_ptr<T> defaultValue) {
  if (!defaultValue) throw NullReferenceError("defaultValue must not null!");
  *defaultValue = Get(key, *defaultValue);
  return defaultValue;
}

}  // namespace korvel::RemoteConfig
