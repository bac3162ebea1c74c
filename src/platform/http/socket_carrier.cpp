/*
 * Sends HTTP requests with libcurl, giving each service, a host with the first segment of its
 * path, its own worker thread and open connections. Send fixes the deadline and queues the
 * exchange; on the lane's thread, Connection sets up a transfer, drives it until it ends or its
 * time is up, and makes an HttpResult of it. A slow service thus holds up only its own requests.
 */
#include "platform/http/socket_carrier.h"

#include <curl/curl.h>

#include <functional>

#include "platform/http/lane.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

constexpr auto kClosingGrace = std::chrono::seconds(1);
constexpr long kConnectTimeoutSeconds = 5;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 50;
constexpr size_t kMaxAnswerBytes = 32 << 20;

// "http://host:1/leaderboard" of "http://host:1/leaderboard/top?id=a".
std::string ServiceOf(const std::string& url) {
  const size_t path = url.find('/', url.find("://") + std::string_view("://").size());
  return url.substr(0, path == std::string::npos ? path : url.find_first_of("/?", path + 1));
}

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // curl takes a count other than the one it passed for a write error and ends the transfer, which
  // FailureOf reports as a DataProcessingError. A body of exactly 32 MiB still passes.
  if (body.size() + count > kMaxAnswerBytes) return 0;
  body.append(bytes, count);
  return count;
}

HeaderList ListHeaders(const HttpFields& headers) {
  curl_slist* list = curl_slist_append(nullptr, "Expect:");  // Saves a round trip before a large body.
  // curl_slist_append copies the text, so the temporary string may go at once.
  for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
  return {list, curl_slist_free_all};
}

void Configure(CURL* transfer, const HttpRequest& request, const HeaderList& headers, std::string& body) {
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps curl from using signals, which are unfit for timeouts in a program with several threads.
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
  // Only a GET follows redirects. For another method a 302 comes back as it is, and counts as a
  // Success because it is below 400.
  if (request.method == "GET") {
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  } else {
    curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // With the size given, the body may hold zero bytes. curl does not copy it but reads it during
    // the transfer, so `request` must outlive that.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
  }
}

HttpFailure KindOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
      return HttpFailure::Refused;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return HttpFailure::CertificateNotTrusted;
    default:
      return HttpFailure::Other;
  }
}

HttpResult FailureOf(CURLcode code) {
  HttpResult result = HttpResult::Unanswered(curl_easy_strerror(code), KindOf(code));
  // In these cases an answer did come but could not be taken in, so no network failure is named.
  if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
    result.outcome = HttpOutcome::DataProcessingError;
    result.failure = HttpFailure::None;
  }
  return result;
}

// Keeps its socket open from one exchange to the next.
class Connection {
 public:
  HttpResult Exchange(const HttpRequest& request, const std::function<bool()>& timeIsUp) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    // The header list and the body are only lent to curl, so both must live until the transfer has
    // left the pool.
    const HeaderList headers = ListHeaders(request.headers);
    std::string body;
    Configure(transfer.get(), request, headers, body);

    curl_multi_add_handle(pool.get(), transfer.get());
    const CURLcode code = Drive(timeIsUp);
    // Done on every outcome: a transfer that ran out of time is broken off here, and the handle
    // must leave the pool before it is cleaned up.
    curl_multi_remove_handle(pool.get(), transfer.get());
    if (code != CURLE_OK) return FailureOf(code);

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResult result = HttpResult::Answered(static_cast<int>(status), std::move(body));
    if (curl_header* retryAfter = nullptr;
        curl_easy_header(transfer.get(), "Retry-After", 0, CURLH_HEADER, -1, &retryAfter) == CURLHE_OK)
      result.SetRetryAfter(retryAfter->value);
    return result;
  }

 private:
  CURLcode Drive(const std::function<bool()>& timeIsUp) {
    // The time is checked before the first step too, so a request whose deadline passed while it
    // stood in line is never sent and ends as TimedOut.
    while (!timeIsUp()) {
      int count = 0;
      if (curl_multi_perform(pool.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      // The pool holds one transfer at a time, so a finished one is this one.
      if (const CURLMsg* done = curl_multi_info_read(pool.get(), &count)) return done->data.result;
      // Sleeps until the socket has something to do, but no longer than 50 ms, so that a passed
      // deadline or a closing carrier is noticed soon.
      curl_multi_poll(pool.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    return CURLE_OPERATION_TIMEDOUT;
  }

  // curl keeps idle sockets in the multi handle, which is why it outlives the single transfers.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> pool{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

struct SocketCarrier::Service {
  // Declared before the lane so that it is destroyed after it: the lane's thread, which uses the
  // connection, has ended by then.
  Connection connection;
  Lane lane;
};

SocketCarrier::SocketCarrier() { curl_global_init(CURL_GLOBAL_DEFAULT); }

SocketCarrier::~SocketCarrier() {
  // Must be set before the services go, since destroying a lane waits for all exchanges in its
  // line. From this moment they have one second together, whatever their own deadlines.
  closingTime = Clock::now() + kClosingGrace;
  services.clear();
  curl_global_cleanup();
}

std::future<HttpResult> SocketCarrier::Send(HttpRequest request) {
  // The map has no lock here, so calls of Send must not overlap.
  std::unique_ptr<Service>& service = services[ServiceOf(request.url)];
  if (!service) service = std::make_unique<Service>();

  const std::chrono::duration<float> timeout(request.timeoutSeconds > 0 ? request.timeoutSeconds
                                                                        : HttpRequest::kDefaultTimeoutSeconds);
  // Counted from the call and not from the start of the transfer: with the default of 10 seconds,
  // a request that waits 4 in line has 6 left.
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  return service->lane.Add(
      Lane::Exchange([this, &connection = service->connection, request = std::move(request), deadline] {
        // `closingTime` is read anew at each check, so the destructor also cuts short a transfer
        // that is already running.
        return connection.Exchange(request, [&] { return Clock::now() >= std::min(deadline, closingTime.load()); });
      }));
}

}  // namespace platform
