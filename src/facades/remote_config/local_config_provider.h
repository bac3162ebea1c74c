/*
 * Answers every typed read with the default passed in and a tree read with an empty tree.
 * SetDefault is ignored, so a default set here has no effect on later reads, which return what
 * their own caller passes.
 */
#pragma once

#include "facades/remote_config/remote_config_provider.h"

namespace korvel {

// Knows no values.
class LocalConfigProvider : public RemoteConfigProvider {
 public:
  void Init() override {}
  void SetDefault(std::string_view, std::string) override {}
  int GetInt(std::string_view, int defaultValue) override { return defaultValue; }
  std::int64_t GetLong(std::string_view, std::int64_t defaultValue) override { return defaultValue; }
  double GetDouble(std::string_view, double defaultValue) override { return defaultValue; }
  std::string GetString(std::string_view, std::string defaultValue) override { return defaultValue; }
  bool GetBool(std::string_view, bool defaultValue) override { return defaultValue; }
  DataTree Get(std::string_view) override { return {}; }
};

}  // namespace korvel
