#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/data/data_tree.h"
#include "platform/http/http_message.h"

namespace platform {

// How a call to the cloud's accounts, documents, functions or configuration failed.
class CloudError : public std::runtime_error {
 public:
  enum class Kind {
    Unavailable,  // No network, no server or no valid session: the same call may work later.
    Refused,      // The server understood, and will not do it.
  };

  CloudError(Kind kind, const std::string& message, std::chrono::seconds retryAfter = {})
      : std::runtime_error(message), retryAfter(retryAfter), kind(kind) {}

  bool IsUnavailable() const { return kind == Kind::Unavailable; }

  // How long the server asked to be left alone; 0 when it did not say.
  std::chrono::seconds retryAfter;

 private:
  Kind kind;
};

// The JSON of a successful answer. Throws CloudError for any other; a refusal's text is the server's reason.
engine::DataTree ReadAnswer(const HttpResult& result);

}  // namespace platform
