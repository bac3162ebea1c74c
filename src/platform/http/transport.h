#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "platform/http/http_message.h"

namespace platform {

class EmbeddedCarrier;
class SocketCarrier;

// The error of every request while the network is down.
inline constexpr const char* kNetworkDownError = "The network is down";

// The one way out of the game. Requests to kHomeUrl go to the game's back end, wherever the settings put it; all
// others go over the network. Requests to one service arrive in the order of their sending.
class Transport : public engine::Object {
 public:
  static Transport& Ins();

  Transport();
  // What was sent while quitting is still delivered, if that takes no more than a moment.
  ~Transport() override;

  // Never fails, and ends in a later frame; in a deterministic world, always in the next one.
  engine::Task<HttpResult> Send(HttpRequest request);

  // Where the settings send a request to that address: the back end's own, for one to kHomeUrl.
  std::string AddressOf(const std::string& url) const;

  // While the network is down every request ends in a connection error, those to the embedded back end too.
  bool IsNetworkUp() const { return networkUp; }
  void SetNetworkUp(bool up) { networkUp = up; }

  // Whether the game's own back end has replaced a damaged database by a new one, in which the player's account is not.
  bool IsBackendRenewed() const;

  // Hears of every request, as it was given.
  engine::Event<const HttpRequest&> onSent;
  // Hears of every request that the server did not serve, with the address that it went to, as its result is handed
  // over: those with a failure, a proxy's answer in place of the server's among them, and those that the server
  // answered with an error of its own, 500 or above.
  engine::Event<const std::string&, const HttpResult&> onFailed;
  // When it gives a result, that is the answer and the request goes nowhere.
  std::function<std::optional<HttpResult>(const HttpRequest&)> intercept;

 private:
  struct Call {
    std::string address;
    std::future<HttpResult> result;
    std::int64_t frame = 0;
    engine::TaskSource<HttpResult> caller;
  };

  std::future<HttpResult> Start(HttpRequest request);
  std::future<HttpResult> StartEmbedded(HttpRequest request);
  void DeliverAnswers();

  bool networkUp = true;
  std::list<Call> calls;
  std::unique_ptr<EmbeddedCarrier> embedded;
  std::unique_ptr<SocketCarrier> sockets;
};

}  // namespace platform
