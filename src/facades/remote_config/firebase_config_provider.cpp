/*
 * Answers reads from the cloud's remote values and falls back to the caller's default. The typed
 * getters share Read, GetInt by way of GetLong, while Get parses a text into a tree. A finished
 * fetch is announced through FirebaseManager.
 */
#include "facades/remote_config/firebase_config_provider.h"

#include "facades/firebase_manager.h"
#include "platform/cloud/remote_values.h"
#include "platform/http/transport.h"
#include "platform/settings.h"

namespace korvel {
namespace {

namespace RemoteValues = platform::RemoteValues;

Task<> Fetch() {
  try {
    FirebaseManager::NotifyRemoteConfigFetchedCompleted(co_await RemoteValues::FetchAndActivate());
  } catch (const std::exception& error) {
    const platform::Transport& transport = platform::Transport::Ins();
    LogError("Fetching the remote configuration from {} failed: {}",
             transport.AddressOf(platform::Settings::Ins().remoteConfigUrl), error.what());
  }
}

}  // namespace

void FirebaseConfigProvider::Init() {
  if (FirebaseManager::Initialized()) {
    Fetch();
  } else {
    // The handler captures nothing, so it does not depend on this provider still being there when
    // the back end starts.
    FirebaseManager::onInitialized->Add([] { Fetch(); });
  }
}

void FirebaseConfigProvider::SetDefault(std::string_view key, std::string defaultValue) {
  RemoteValues::SetDefault(key, std::move(defaultValue));
}

template <class T>
T FirebaseConfigProvider::Read(T (*read)(std::string_view), std::string_view key, T defaultValue) {
  try {
    return read(key);
  } catch (const DataError&) {
    // The default is stored as text, so 5 becomes "5" and true becomes "true". Exceptions other
    // than DataError go on to the caller.
    SetDefault(key, fmt::to_string(defaultValue));
    return defaultValue;
  }
}

int FirebaseConfigProvider::GetInt(std::string_view key, int defaultValue) {
  // For example, 4294967301 is 2^32 + 5 and comes out as 5.
  return static_cast<int>(GetLong(key, defaultValue));
}

std::int64_t FirebaseConfigProvider::GetLong(std::string_view key, std::int64_t defaultValue) {
  return Read(RemoteValues::GetInt64, key, defaultValue);
}

double FirebaseConfigProvider::GetDouble(std::string_view key, double defaultValue) {
  return Read(RemoteValues::GetDouble, key, defaultValue);
}

std::string FirebaseConfigProvider::GetString(std::string_view key, std::string defaultValue) {
  return Read(RemoteValues::GetText, key, std::move(defaultValue));
}

bool FirebaseConfigProvider::GetBool(std::string_view key, bool defaultValue) {
  return Read(RemoteValues::GetBool, key, defaultValue);
}

DataTree FirebaseConfigProvider::Get(std::string_view key) {
  try {
    // A DataError from the lookup or from the parsing gives the same empty tree.
    return ParseJson(RemoteValues::GetText(key));
  } catch (const DataError&) {
    return {};
  }
}

}  // namespace korvel
