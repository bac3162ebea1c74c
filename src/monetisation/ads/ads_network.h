#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/ads/ads_config.h"
#include "monetisation/ads/ads_displayer.h"

namespace korvel::ads {

// The adapter of one advert network: it starts the SDK and makes a displayer for each format that it serves.
class AdsNetwork : public Object {
 public:
  explicit AdsNetwork(AdsNetworkConfig config) : config(std::move(config)) {}

  // Its name in analytics.
  virtual std::string ToString() const { return TypeName(typeid(*this)); }
  virtual void Init() = 0;

  // There is one displayer for a format: a second call gives the first again. Throws for a format it does not serve.
  AdsDisplayer& RegisterDisplayer(AdsType type, const DisplayConfig& display);
  void InitDisplayers();

  AdsNetworkID Id() const { return config.id; }
  bool Initialized() const { return tcs.IsDone(); }
  // It never ends if the SDK does not start.
  Task<bool> InitializeTask() const { return tcs.GetTask(); }
  // Whether the network initialises its displayers itself, once its SDK has started.
  virtual bool PendingDisplayerInit() const { return false; }

 protected:
  virtual std::unique_ptr<AdsDisplayer> CreateAdsDisplayer(AdsType type, const DisplayConfig& display) = 0;
  [[noreturn]] static void ThrowNoCreator(std::string_view buildSymbol, AdsType type);
  // To be called when the SDK has started.
  void CompleteInit();

  const AdsNetworkConfig config;

 private:
  TaskSource<bool> tcs;
  OrderedMap<AdsType, std::unique_ptr<AdsDisplayer>> displayers;
};

}  // namespace korvel::ads
