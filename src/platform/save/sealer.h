#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Authenticated encryption under a password. The label is authenticated too, so entries cannot be swapped.
class Sealer {
 public:
  explicit Sealer(std::string_view password);

  std::string Seal(std::string_view label, std::string_view text) const;
  // None for another password, another label or changed bytes.
  std::optional<std::string> Open(std::string_view label, std::string_view sealed) const;

 private:
  std::string key;
};

}  // namespace platform
