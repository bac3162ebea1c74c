#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

// Stands in for the ironSource LevelPlay SDK. Its events come on the main thread, in a later frame than the call.
namespace platform::levelplay {

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdError {
  std::string adUnitId;
  int code = 0;
  std::string message;
};

struct ImpressionData {
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;  // The format.
  std::optional<double> revenue;
};

// The SDK as a whole. It keeps the settings that it is given; none of them changes a test advert.
class Agent : public engine::Object {
 public:
  static Agent& Ins();

  engine::Task<> Init(std::string key, std::string user, std::vector<AdFormat> adFormats);
  void SetMetaData(const std::string& key, std::string value) { metaData[key] = std::move(value); }
  void ValidateIntegration() { integrationValidated = true; }
  void LaunchTestSuite() { testSuiteLaunched = true; }
  void OnApplicationPause(bool value) { paused = value; }

  engine::Event<> onInitSuccess;
  engine::Event<const std::string&> onInitFailed;
  engine::Event<const ImpressionData&> onImpressionDataReady;

  std::optional<bool> consent;
  bool tracksNetworkState = false;
  bool adaptersDebug = false;
  bool integrationValidated = false;
  bool testSuiteLaunched = false;
  bool paused = false;
  engine::OrderedMap<std::string, std::string> metaData;
  std::string appKey;
  std::string userId;
  std::vector<AdFormat> formats;
};

}  // namespace platform::levelplay
