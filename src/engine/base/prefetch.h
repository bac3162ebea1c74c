#pragma once

#include <cstdint>

namespace engine {

// Asks the memory for the first cache lines of an object some time before it is used, where a loop visits objects
// that lie all over the heap. Only a hint: any address will do, even that of an object which is gone.
inline void Prefetch(const void* object, int lines = 1) {
  if (!object) return;
  constexpr std::uintptr_t kLine = 64;
  const auto start = reinterpret_cast<std::uintptr_t>(object);
  for (int line = 0; line < lines; ++line) __builtin_prefetch(reinterpret_cast<const void*>(start + line * kLine));
}

}  // namespace engine
