#include "platform/http/http_message.h"

#include <fmt/format.h>

namespace platform {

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
  return {HttpOutcome::ProtocolError, status, std::move(body), fmt::format("HTTP/1.1 {}", status)};
}

HttpResult HttpResult::Unanswered(std::string error, HttpFailure failure) {
  return {.error = std::move(error), .failure = failure};
}

}  // namespace platform
