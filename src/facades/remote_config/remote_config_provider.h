#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace korvel {

// Where RemoteConfig gets its values. A read that finds nothing usable answers with the caller's default.
class RemoteConfigProvider {
 public:
  virtual ~RemoteConfigProvider() = default;

  virtual void Init() = 0;
  virtual void SetDefault(std::string_view key, std::string defaultValue) = 0;
  virtual int GetInt(std::string_view key, int defaultValue) = 0;
  virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) = 0;
  virtual double GetDouble(std::string_view key, double defaultValue) = 0;
  virtual std::string GetString(std::string_view key, std::string defaultValue) = 0;
  virtual bool GetBool(std::string_view key, bool defaultValue) = 0;
  // The value read as JSON; null if there is none.
  virtual DataTree Get(std::string_view key) = 0;
};

}  // namespace korvel
