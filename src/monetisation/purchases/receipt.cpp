/*
 * Checks the shape of a store receipt: JSON with a "Store" and a "Payload", where a Google Play
 * payload is itself JSON in a text.
 */
#include "monetisation/purchases/receipt.h"

#include "core/prelude.h"

namespace korvel {
namespace {

// AsText is inside the try as well, so a DataError from either step ends as null.
DataTree ParseOrNull(const DataTree& text) {
  try {
    return ParseJson(text.AsText());
  } catch (const DataError&) {
    return {};
  }
}

}  // namespace

bool CanCreateSubscriptionManager(const std::string& receipt) {
  const DataTree wrapper = ParseOrNull(receipt);
  if (!wrapper.Has("Store") || !wrapper.Has("Payload")) {
    LogInfo("The product receipt does not contain enough information");
    return false;
  }
  const DataTree& store = wrapper["Store"];
  const DataTree& payload = wrapper["Payload"];
  if (payload.IsNull()) return false;
  // For the two Apple stores a payload that is not null is enough; it is not parsed.
  if (store != "GooglePlay") return store == "AppleAppStore" || store == "MacAppStore";
  // The payload is parsed a second time here: {"json": "x"} inside the text passes, {} does not.
  if (ParseOrNull(payload).Has("json")) return true;
  LogInfo("The product receipt does not contain enough information, the 'json' field is missing");
  return false;
}

}  // namespace korvel
