#pragma once

#include <stdexcept>
#include <string>

#include "core/serialize_helper.h"
#include "online/http/web_request_builder.h"

namespace korvel {

// Its text is "HTTP ERROR ", what went wrong, and the address without its query.
struct HttpError : std::runtime_error {
  explicit HttpError(const std::string& text, bool unanswered = false, int status = 0)
      : std::runtime_error(text), unanswered(unanswered), status(status) {}

  // No answer came: the same request may work once there is a connection.
  bool unanswered;
  // The answer's status, or 0 without one.
  int status;
};

// The client of the maker's own HTTP services. It never retries, and the transport validates certificates.
// A text call throws HttpError for every failure. A typed call throws it for an error status; where no answer came,
// or one that is not JSON, it throws the JSON reader's DataError.
namespace RestAPI {

// Seconds for a form or query request. With 0 the transport's own limit holds.
inline WorldLocal<int> timeOut;

using SerializeHelper::Deserialize;
using SerializeHelper::Serialize;

namespace detail {

// These give whatever body there is, unless the status is an error.
Task<std::string> GetBody(std::string requestUrl, Pairs queries);
Task<std::string> PostFormBody(std::string requestUrl, WebForm form);
Task<std::string> PostJsonBody(std::string requestUrl, std::string json);

template <class T>
Task<T> Read(Task<std::string> body) {
  co_return Deserialize<T>(co_await body);
}

}  // namespace detail

Task<std::string> GET(std::string requestUrl, Pairs queries = {});
Task<std::string> POST(std::string requestUrl, WebForm form);

template <class T>
Task<T> GET(std::string requestUrl, Pairs queries = {}) {
  return detail::Read<T>(detail::GetBody(std::move(requestUrl), std::move(queries)));
}

template <class T>
Task<T> POST(std::string requestUrl, WebForm form) {
  return detail::Read<T>(detail::PostFormBody(std::move(requestUrl), std::move(form)));
}

template <class T>
Task<T> POST(std::string requestUrl, const Pairs& data) {
  return POST<T>(std::move(requestUrl), WebRequestBuilder::BuilForm(data));
}

// The body is the record's JSON, and the reply is read as a K.
template <class T, class K>
Task<K> POST(std::string requestUrl, const T& data) {
  return detail::Read<K>(detail::PostJsonBody(std::move(requestUrl), Serialize(data)));
}

// These write only while the profile's logRestApi is on.
void LogRequest(std::string_view method, std::string_view uri);
void LogResponse(std::string_view method, std::string_view uri, std::string_view response);
// From the last "/" on.
std::string_view ShortifyURI(std::string_view uri);

}  // namespace RestAPI
}  // namespace korvel
