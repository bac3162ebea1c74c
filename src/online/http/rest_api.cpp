/*
 * Sends the requests behind RestAPI and gives back the reply's body or throws HttpError. Form and
 * query calls go through Exchange, which logs, sets the timeout and sends, while PostJsonBody does
 * its own sending. Both end in BodyOf, where ThrowOn decides which outcomes throw.
 */
#include "online/http/rest_api.h"

#include "content/config/global_config.h"
#include "platform/http/transport.h"

namespace korvel::RestAPI {
namespace {

using platform::HttpOutcome;
using platform::HttpResult;

enum class ThrowOn { AnyFailure, ErrorStatus };

std::string BodyOf(HttpResult result, std::string_view method, std::string_view requestUrl, ThrowOn throwOn) {
  // An error status throws in both modes. A lost connection throws only under AnyFailure; under
  // ErrorStatus the body goes on to the JSON reader.
  const bool fails =
      throwOn == ThrowOn::AnyFailure ? !result.Succeeded() : result.outcome == HttpOutcome::ProtocolError;
  if (fails)
    throw HttpError(
        fmt::format("HTTP ERROR {} {}", result.error, platform::Transport::Ins().AddressOf(std::string(requestUrl))),
        result.outcome == HttpOutcome::ConnectionError, result.status);
  LogResponse(method, requestUrl, result.body);
  // The move is needed because a member of a local object is not moved implicitly on return.
  return std::move(result.body);
}

Task<std::string> Exchange(platform::HttpRequest request, std::string requestUrl, ThrowOn throwOn) {
  LogRequest(request.method, request.url);
  request.timeoutSeconds = static_cast<float>(*timeOut);
  // The request is not moved into Send, since its method is still read for BodyOf.
  co_return BodyOf(co_await platform::Transport::Ins().Send(request), request.method, requestUrl, throwOn);
}

}  // namespace

Task<std::string> GET(std::string requestUrl, Pairs queries) {
  return Exchange(WebRequestBuilder::Get(requestUrl, queries), requestUrl, ThrowOn::AnyFailure);
}

Task<std::string> POST(std::string requestUrl, WebForm form) {
  return Exchange(WebRequestBuilder::Post(requestUrl, form, {}), requestUrl, ThrowOn::AnyFailure);
}

Task<std::string> detail::GetBody(std::string requestUrl, Pairs queries) {
  return Exchange(WebRequestBuilder::Get(requestUrl, queries), requestUrl, ThrowOn::ErrorStatus);
}

Task<std::string> detail::PostFormBody(std::string requestUrl, WebForm form) {
  return Exchange(WebRequestBuilder::Post(requestUrl, form, {}), requestUrl, ThrowOn::ErrorStatus);
}

Task<std::string> detail::PostJsonBody(std::string requestUrl, std::string json) {
  // Sent without Exchange, so timeOut does not apply here.
  auto request = platform::HttpRequest::Json(requestUrl, std::move(json));
  request.headers.emplace_back("Accept", "application/json");
  HttpResult result = co_await platform::Transport::Ins().Send(std::move(request));
  // These lines are logged whatever LogRestApi says.
  if (result.Succeeded()) {
    LogInfo("{} : {}", result.status, result.body);
  } else {
    LogError("{} : {}", result.status, result.error);
  }
  co_return BodyOf(std::move(result), "POST", requestUrl, ThrowOn::ErrorStatus);
}

void LogRequest(std::string_view method, std::string_view uri) {
  if (GlobalConfig::LogRestApi()) LogInfo("RestAPI-{}: {}", method, uri);
}

void LogResponse(std::string_view method, std::string_view uri, std::string_view response) {
  if (GlobalConfig::LogRestApi()) LogInfo("RestAPI-{}-res: {}\n{}", method, ShortifyURI(uri), response);
}

std::string_view ShortifyURI(std::string_view uri) {
  // "/get/geo" gives "/geo", and a text without a slash comes back whole. The result is a view
  // into uri and must not outlive it.
  const size_t slash = uri.rfind('/');
  return slash == std::string_view::npos ? uri : uri.substr(slash);
}

}  // namespace korvel::RestAPI
