/*
 * Creates the device's token on the first subscription. The token is stored before the event is
 * raised, and while there is one, further subscriptions only add their topic.
 */
#include "platform/device/messaging.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"
#include "platform/crypto.h"

namespace platform {

Messaging& Messaging::Ins() { return engine::Local<Messaging>(); }

engine::Task<> Messaging::Subscribe(std::string topic) {
  constexpr size_t kTokenLength = 32;
  co_await engine::NextFrame();
  topics.insert(std::move(topic));
  if (!token.empty()) co_return;
  token = SecureRandomId(kTokenLength);
  onTokenReceived(token);
}

}  // namespace platform
