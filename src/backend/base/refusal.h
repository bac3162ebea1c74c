#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "backend/http.h"

namespace backend {

enum class Status {
  BadRequest = 400,
  Unauthenticated = 401,
  Forbidden = 403,
  NotFound = 404,
  WrongMethod = 405,
  Conflict = 409,
  TooLarge = 413,
  // A limit of the server's: too many at once, or no room left. Clients take it as passing and try again later.
  Exhausted = 429,
  Internal = 500,
  // Understood but not done here. Clients take it as final, where they retry 400 inside a transaction.
  Unimplemented = 501,
  // For want of room at the moment: clients try again later.
  Unavailable = 503,
};

// Thrown to turn a request down. The reason goes to the caller.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason) : Refusal(Status::BadRequest, reason) {}
  Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

  // A limit's 429 TOO_MANY_ATTEMPTS_TRY_LATER, with a Retry-After header that says when to try again.
  static Refusal TryLater(std::chrono::seconds after);

  // {"error":{"code":400,"message":"...","status":"INVALID_ARGUMENT"}}
  HttpResponse Response() const;

 private:
  Status status;
  std::chrono::seconds retryAfter{0};
};

}  // namespace backend
