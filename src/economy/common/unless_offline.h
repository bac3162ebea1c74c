#pragma once

#include "core/prelude.h"
#include "platform/cloud/cloud_error.h"

namespace korvel {

// Waits for work that needs the server, and gives false if that could not be reached. Being offline is no error:
// the work is tried again at a later tick or login.
template <class T>
Task<bool> UnlessOffline(Task<T> work) {
  try {
    co_await work;
    co_return true;
  } catch (const platform::CloudError& error) {
    if (!error.IsUnavailable()) throw;
    co_return false;
  }
}

}  // namespace korvel
