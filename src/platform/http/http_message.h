#pragma once

#include <chrono>
#include <string>

#include "backend/http.h"

namespace platform {

using backend::HttpFields;

struct HttpRequest {
  static constexpr float kDefaultTimeoutSeconds = 10;

  // A POST of a URL-encoded form.
  static HttpRequest Form(std::string url, const HttpFields& fields);
  // A POST of JSON text.
  static HttpRequest Json(std::string url, std::string json);

  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  // Real seconds from the call to its end, waiting in line included. 0 or less stands for the default.
  float timeoutSeconds = 0;
};

enum class HttpOutcome {
  Success,              // A status below 400.
  ProtocolError,        // A status of 400 or above.
  ConnectionError,      // No answer.
  DataProcessingError,  // An answer that is too large or cannot be decoded.
};

// Why no answer came, as far as the network tells.
enum class HttpFailure {
  None,
  NetworkDown,
  HostNotFound,
  Refused,
  TimedOut,
  // The server's certificate is not signed by an authority that the system trusts, or is not for its name.
  CertificateNotTrusted,
  // A proxy answered in place of the server behind it, which did not: its 502 or 504, or a 503 that is not in the
  // server's own form. The outcome is a protocol error.
  ServerBehindProxyDown,
  Other,
};

struct HttpResult {
  static HttpResult Answered(int status, std::string body);
  static HttpResult Unanswered(std::string error, HttpFailure failure = HttpFailure::Other);

  bool Succeeded() const { return outcome == HttpOutcome::Success; }
  // The server answered with an error of its own, 500 or above: it is busy, stopping or failed.
  bool IsServerError() const;
  // What the server's own error answer says, as {"error":{"message":...}}; empty for another answer.
  std::string ServersReason() const;

  HttpOutcome outcome = HttpOutcome::ConnectionError;
  int status = 0;
  std::string body;
  // Empty on success.
  std::string error;
  // None when the server answered.
  HttpFailure failure = HttpFailure::None;
  // How long the answer asks the client to wait before it tries again, by its Retry-After in seconds; 0 when it asks
  // nothing.
  std::chrono::seconds retryAfter{};

  // From a Retry-After header; a date or a text that is no count of seconds asks nothing.
  void SetRetryAfter(std::string_view value);
};

}  // namespace platform
