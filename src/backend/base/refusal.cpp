/*
 * Turns a Refusal into an HTTP response, whose status also stands as the code in the JSON body,
 * beside the reason and the name that WireName gives.
 */
#include "backend/base/refusal.h"

#include "backend/base/json.h"

namespace backend {
namespace {

const char* WireName(Status status) {
  switch (status) {
    case Status::Unauthenticated:
      return "UNAUTHENTICATED";
    case Status::Forbidden:
      return "PERMISSION_DENIED";
    case Status::NotFound:
      return "NOT_FOUND";
    case Status::Conflict:
      return "ALREADY_EXISTS";
    case Status::Exhausted:
      return "RESOURCE_EXHAUSTED";
    case Status::Internal:
      return "INTERNAL";
    case Status::Unimplemented:
      return "UNIMPLEMENTED";
    case Status::Unavailable:
      return "UNAVAILABLE";
    // BadRequest, WrongMethod and TooLarge share this name and differ only in their code.
    default:
      return "INVALID_ARGUMENT";
  }
}

}  // namespace

Refusal Refusal::TryLater(std::chrono::seconds after) {
  Refusal refusal(Status::Exhausted, "TOO_MANY_ATTEMPTS_TRY_LATER");
  refusal.retryAfter = after;
  return refusal;
}

HttpResponse Refusal::Response() const {
  const int code = static_cast<int>(status);
  HttpResponse response =
      JsonResponse({{"error", {{"code", code}, {"message", what()}, {"status", WireName(status)}}}});
  response.status = code;
  // Zero, the default, sends no header; a refusal from TryLater with 30 seconds sends
  // "Retry-After: 30".
  if (retryAfter > std::chrono::seconds::zero())
    response.headers.emplace_back("Retry-After", std::to_string(retryAfter.count()));
  return response;
}

}  // namespace backend
