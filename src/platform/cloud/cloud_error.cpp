#include "platform/cloud/cloud_error.h"

#include "engine/base/errors.h"

namespace platform {
namespace {

using engine::DataTree;

DataTree JsonOrNull(const std::string& text) {
  try {
    return engine::ParseJson(text);
  } catch (const engine::DataError&) {
    return {};
  }
}

bool MayPass(int status) {
  constexpr int kUnauthorized = 401;
  constexpr int kRequestTimeout = 408;
  constexpr int kTooManyRequests = 429;
  constexpr int kFirstServerError = 500;
  return status == kUnauthorized || status == kRequestTimeout || status == kTooManyRequests ||
         status >= kFirstServerError;
}

}  // namespace

// A page that is not in the service's own form comes from something on the way, such as a sign-in portal, and so
// neither acknowledges nor refuses anything.
DataTree ReadAnswer(const HttpResult& result) {
  DataTree answer = JsonOrNull(result.body);
  if (result.Succeeded() && (answer.IsMap() || answer.IsList())) return answer;

  const DataTree& reason = answer["error"]["message"];
  if (!reason.IsText())
    throw CloudError(CloudError::Kind::Unavailable,
                     result.Succeeded() ? "The server's answer cannot be read" : result.error);
  throw CloudError(MayPass(result.status) ? CloudError::Kind::Unavailable : CloudError::Kind::Refused, reason.AsText(),
                   result.retryAfter);
}

}  // namespace platform
