#pragma once

#include <string>

#include "core/main_thread_dispatcher.h"
#include "monetisation/ads/bridge_events.h"

// What the receivers of the native bridges share. A message may arrive on any thread: it is parsed there, and its
// event is raised on the main thread. One that does not parse raises nothing.
namespace korvel::ads::BridgeMessages {

template <class... Params, class... Args>
void RaiseOnMainThread(const WorldLocal<Event<Params...>>& event, Args... args) {
  MainThreadDispatcher::Enqueue([&event, args...] { (*event)(args...); });
}

// "unit_source_micros_currency_precision"
void RaisePaid(const WorldLocal<AdsPaidListener>& event, const std::string& text, std::string format);
// "type_placement"
void RaiseNativeLoadFailed(const std::string& text);

}  // namespace korvel::ads::BridgeMessages
