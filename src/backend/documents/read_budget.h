#pragma once

#include <cstddef>

#include "backend/base/refusal.h"

namespace backend {

// How much stored text one request may read. All other requests wait meanwhile, and a short one can name a large
// document hundreds of times.
class ReadBudget {
 public:
  void Spend(size_t bytes) {
    if (bytes > left) throw Refusal("The request would read more than 16 MiB of documents");
    left -= bytes;
  }

 private:
  size_t left = 16 << 20;
};

}  // namespace backend
