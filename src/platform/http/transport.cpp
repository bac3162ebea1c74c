/*
 * Sends HTTP requests and hands over their answers once a frame. Send raises onSent, lets Start
 * choose who answers, and queues the future together with the caller's task. The choice falls
 * between a ready-made result, the embedded back end and the sockets. DeliverAnswers, run in the
 * Animation phase, takes the due calls out of that queue and completes their tasks, so callers
 * resume there and not on a carrier's thread. Both carriers are made on first use.
 */
#include "platform/http/transport.h"

#include "engine/data/assets.h"
#include "engine/world.h"
#include "platform/http/embedded_carrier.h"
#include "platform/http/socket_carrier.h"
#include "platform/settings.h"

namespace platform {
namespace {

using engine::World;

std::future<HttpResult> Ready(HttpResult result) {
  std::promise<HttpResult> promise;
  promise.set_value(std::move(result));
  return promise.get_future();
}

// The character after the prefix must end it: kHomeUrl alone or with "/a" behind it is home, with
// "a" directly behind it is not.
bool IsHome(std::string_view url) {
  return url.starts_with(kHomeUrl) && (url.size() == kHomeUrl.size() || url[kHomeUrl.size()] == '/');
}

std::string_view WithoutLastSlash(std::string_view url) { return url.substr(0, url.find_last_not_of('/') + 1); }

backend::Settings EmbeddedSettings() {
  const Settings& settings = Settings::Ins();
  const auto timeZone = [zone = World::Current().options.timeZone](backend::Timestamp time) {
    return zone(engine::DateTime::FromUnix(time.time_since_epoch()));
  };
  return {.dataFolder = settings.backendFolder,
          .rivalsFile = settings.seedRivals ? engine::Assets::Root() / "backend/rivals.yaml" : "",
          .leaderboardKey = settings.leaderboardKey,
          .timeZone = timeZone,
          .seed = World::Current().options.seed,
          .cheapPasswordHashes = settings.cheapPasswordHashes};
}

}  // namespace

Transport& Transport::Ins() { return engine::Local<Transport>(); }

Transport::Transport() { World::Current().On(engine::Phase::Animation).Add(this, &Transport::DeliverAnswers); }

Transport::~Transport() = default;

engine::Task<HttpResult> Transport::Send(HttpRequest request) {
  onSent(request);
  // Worked out first, because Start takes the request away. A result carries no address for
  // onFailed to report.
  std::string address = AddressOf(request.url);
  calls.push_back({std::move(address), Start(std::move(request)), engine::FrameCount()});
  return calls.back().caller.GetTask();
}

std::string Transport::AddressOf(const std::string& url) const {
  const std::string& backendUrl = Settings::Ins().backendUrl;
  if (!IsHome(url) || backendUrl.empty()) return url;
  return std::string(WithoutLastSlash(backendUrl)) + url.substr(kHomeUrl.size());
}

std::future<HttpResult> Transport::Start(HttpRequest request) {
  // Asked before the interceptor, which therefore hears of no request while the network is down.
  if (!networkUp) return Ready(HttpResult::Unanswered(kNetworkDownError, HttpFailure::NetworkDown));
  if (const auto scripted = intercept ? intercept(request) : std::nullopt) return Ready(*scripted);
  if (IsHome(request.url)) {
    if (Settings::Ins().backendUrl.empty()) return StartEmbedded(std::move(request));
    request.url = AddressOf(request.url);
  }
  if (!sockets) sockets = std::make_unique<SocketCarrier>();
  return sockets->Send(std::move(request));
}

std::future<HttpResult> Transport::StartEmbedded(HttpRequest request) {
  if (Settings::Ins().backendFolder.empty()) return Ready(HttpResult::Unanswered("The back end has no folder"));
  if (!embedded) embedded = std::make_unique<EmbeddedCarrier>(EmbeddedSettings());
  // The embedded back end gets only what follows kHomeUrl, which is empty for the bare address.
  return embedded->Send({std::move(request.method), request.url.substr(kHomeUrl.size()), std::move(request.headers),
                         std::move(request.body)},
                        backend::Timestamp(engine::UtcNow().SinceUnixEpoch()));
}

bool Transport::IsBackendRenewed() const { return embedded && embedded->WasRenewed(); }

void Transport::DeliverAnswers() {
  if (calls.empty()) return;
  const bool lockstep = World::Current().options.deterministic;
  // Looking from the last call back: once an answer is seen, so are those that its lane gave before it.
  std::list<Call> answered;
  for (auto after = calls.end(); after != calls.begin();) {
    const auto call = std::prev(after);
    // A call made in this frame waits for a later one, even if its answer is ready. In lockstep
    // readiness is not asked, and get() below blocks until the answer is there.
    const bool due = call->frame < engine::FrameCount() &&
                     (lockstep || call->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    if (due) {
      // Putting each at the front restores the sending order: of A, B and C with B pending, A and
      // C are answered in that order and B stays in calls.
      answered.splice(answered.begin(), calls, call);
    } else {
      --after;
    }
  }
  // These calls have left the queue already, so a handler or a resumed caller may Send without
  // disturbing this loop.
  for (Call& call : answered) {
    HttpResult result = call.result.get();
    if (result.failure != HttpFailure::None || result.IsServerError()) onFailed(call.address, result);
    call.caller.SetResult(std::move(result));
  }
  if (!embedded) return;
  for (const std::string& fault : embedded->TakeFaults()) engine::LogError("{}", fault);
}

}  // namespace platform
