#pragma once

#include <memory>

namespace korvel {

// Set for as long as any Hold lives, so that a task clears it however it ends.
class BusyFlag {
 public:
  using Hold = std::shared_ptr<void>;

  [[nodiscard]] Hold Set() const { return token; }
  explicit operator bool() const { return token.use_count() > 1; }

 private:
  Hold token = std::make_shared<char>();
};

}  // namespace korvel
