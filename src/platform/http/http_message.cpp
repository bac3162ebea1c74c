/*
 * Builds requests and sorts answers into outcomes. Answered splits them at status 400 and decides
 * for an error whether a proxy spoke in place of the server. That mark in `failure` then makes
 * IsServerError false and ServersReason empty, so both speak only for the server itself.
 */
#include "platform/http/http_message.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/errors.h"
#include "engine/data/data_tree.h"

namespace platform {
namespace {

constexpr int kFirstServerError = 500;

// The server itself says why it refused in its own form, {"error":{"message":...}}; a proxy's page is not so.
std::optional<std::string> ReasonIn(const std::string& body) {
  // A body that cannot be parsed is an expected case here, such as a proxy's HTML page, and simply
  // gives no reason.
  try {
    const engine::DataTree answer = engine::ParseJson(body);
    const engine::DataTree& message = answer["error"]["message"];
    if (message.IsText()) return message.AsText();
  } catch (const engine::DataError&) {
  }
  return std::nullopt;
}

bool IsServersOwn(const std::string& body) { return ReasonIn(body).has_value(); }

bool IsProxysOwn(int status, const std::string& body) {
  constexpr int kBadGateway = 502, kUnavailable = 503, kGatewayTimeout = 504;
  // The body matters for 503 alone: with {"error":{"message":"busy"}} it is the server's own, with
  // an HTML page it is the proxy's. A 502 or 504 is the proxy's whatever it carries.
  return status == kBadGateway || status == kGatewayTimeout || (status == kUnavailable && !IsServersOwn(body));
}

}  // namespace

HttpRequest HttpRequest::Form(std::string url, const HttpFields& fields) {
  return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, backend::EncodeForm(fields)};
}

HttpRequest HttpRequest::Json(std::string url, std::string json) {
  return {
      "POST", std::move(url), {{"Content-Type", "application/json"}, {"Accept", "application/json"}}, std::move(json)};
}

HttpResult HttpResult::Answered(int status, std::string body) {
  constexpr int kFirstErrorStatus = 400;
  if (status < kFirstErrorStatus) return {HttpOutcome::Success, status, std::move(body)};
  HttpResult result{HttpOutcome::ProtocolError, status, std::move(body), fmt::format("HTTP/1.1 {}", status)};
  // `body` has been moved from by now, so the check must read `result.body`.
  if (IsProxysOwn(status, result.body)) result.failure = HttpFailure::ServerBehindProxyDown;
  return result;
}

void HttpResult::SetRetryAfter(std::string_view value) {
  constexpr int kMostSeconds = 24 * 3600;
  int seconds = 0;
  // The whole text must be a number: "120" gives 120 seconds and "100000" is cut to 86400, while
  // "120s", "-5", an empty text or a number too large for an int leave `retryAfter` as it was.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (error == std::errc() && end == value.data() + value.size() && seconds >= 0)
    retryAfter = std::chrono::seconds(std::min(seconds, kMostSeconds));
}

bool HttpResult::IsServerError() const { return failure == HttpFailure::None && status >= kFirstServerError; }

std::string HttpResult::ServersReason() const {
  return failure == HttpFailure::None ? ReasonIn(body).value_or("") : "";
}

HttpResult HttpResult::Unanswered(std::string error, HttpFailure failure) {
  // The outcome and status keep their defaults, ConnectionError and 0.
  return {.error = std::move(error), .failure = failure};
}

}  // namespace platform
