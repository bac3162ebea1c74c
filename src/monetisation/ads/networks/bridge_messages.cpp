/*
 * Parses the packed messages that the AdMob and AppLovin receivers have in common and queues the
 * matching event. Fields are separated by underscores, and a message with too few of them is
 * dropped.
 */
#include "monetisation/ads/networks/bridge_messages.h"

#include <cmath>

#include "monetisation/message_text.h"

namespace korvel::ads::BridgeMessages {

void RaisePaid(const WorldLocal<AdsPaidListener>& event, const std::string& text, std::string format) {
  enum Field : std::size_t { kUnit, kSource, kMicros, kCurrency, kPrecision, kFieldCount };
  constexpr double kMicrosPerUnit = 1'000'000;

  std::vector<std::string> fields = MessageText::Split(text, '_');
  if (fields.size() < kFieldCount) return;
  // Allows for a decimal comma: "1500,5" is read as 1500.5.
  std::ranges::replace(fields[kMicros], ',', '.');
  const auto micros = MessageText::ToNumber<double>(fields[kMicros]);
  const auto precision = MessageText::ToNumber<int>(fields[kPrecision]);
  // The isfinite test keeps infinity and NaN out of the revenue figures.
  if (!micros || !std::isfinite(*micros) || !precision) return;
  // An amount of 2500 micros becomes 0.0025 of the currency unit.
  RaiseOnMainThread(event, AdsValue{fields[kUnit], std::move(format), fields[kSource], *micros / kMicrosPerUnit,
                                    fields[kCurrency], *precision});
}

void RaiseNativeLoadFailed(const std::string& text) {
  const std::vector<std::string> fields = MessageText::Split(text, '_');
  if (fields.size() >= 2) RaiseOnMainThread(NativeAdsEvent::OnAdLoadedFailed, fields[0], fields[1]);
}

}  // namespace korvel::ads::BridgeMessages
