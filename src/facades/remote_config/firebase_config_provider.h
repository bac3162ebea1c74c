#pragma once

#include "facades/remote_config/remote_config_provider.h"

namespace korvel {

// Reads the cloud's remote values. The first default given for a key without a value answers all later reads of it.
class FirebaseConfigProvider : public RemoteConfigProvider {
 public:
  // Fetches as soon as the back end has started.
  void Init() override;
  void SetDefault(std::string_view key, std::string defaultValue) override;
  // The low 32 bits.
  int GetInt(std::string_view key, int defaultValue) override;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) override;
  double GetDouble(std::string_view key, double defaultValue) override;
  std::string GetString(std::string_view key, std::string defaultValue) override;
  bool GetBool(std::string_view key, bool defaultValue) override;
  DataTree Get(std::string_view key) override;

 private:
  template <class T>
  T Read(T (*read)(std::string_view), std::string_view key, T defaultValue);
};

}  // namespace korvel
