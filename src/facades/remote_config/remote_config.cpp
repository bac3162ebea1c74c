/*
 * Forwards configuration reads to the current world's provider. Before Init that is a
 * LocalConfigProvider, so reading early is allowed and gives the caller's default; Init replaces
 * it with a FirebaseConfigProvider and starts that.
 */
#include "facades/remote_config/remote_config.h"

#include "facades/remote_config/firebase_config_provider.h"
#include "facades/remote_config/local_config_provider.h"

namespace korvel::RemoteConfig {
namespace {

struct State {
  // Never null, which Provider relies on when it dereferences it.
  std::unique_ptr<RemoteConfigProvider> configProvider = std::make_unique<LocalConfigProvider>();
};

RemoteConfigProvider& Provider() { return *Local<State>().configProvider; }

}  // namespace

void Init() {
  // The previous provider is destroyed here, so no reference to it may be kept across Init.
  Local<State>().configProvider = std::make_unique<FirebaseConfigProvider>();
  Provider().Init();
}

int GetInt(std::string_view key, int defaultValue) { return Provider().GetInt(key, defaultValue); }

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) { return Provider().GetLong(key, defaultValue); }

double GetDouble(std::string_view key, double defaultValue) { return Provider().GetDouble(key, defaultValue); }

std::string GetString(std::string_view key, std::string defaultValue) {
  return Provider().GetString(key, std::move(defaultValue));
}

bool GetBool(std::string_view key, bool defaultValue) { return Provider().GetBool(key, defaultValue); }

DataTree GetTree(std::string_view key) { return Provider().Get(key); }

}  // namespace korvel::RemoteConfig
