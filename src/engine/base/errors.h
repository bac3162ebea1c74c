#pragma once

#include <stdexcept>

namespace engine {

// Something absent was used as if it were there.
struct NullReferenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value was asked for as a kind that it is not.
struct InvalidCastError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Authored, stored or received data is not what it should be. For authored data the text begins "file:line: ".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The awaited task was dropped. If nobody catches this, the waiting coroutine ends quietly too.
struct CancelledError : std::runtime_error {
  CancelledError() : std::runtime_error("The awaited task was dropped") {}
};

}  // namespace engine
