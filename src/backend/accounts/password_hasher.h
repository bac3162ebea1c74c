#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace backend {

// Argon2id. Slow on purpose, so call it outside transactions.
class PasswordHasher {
 public:
  explicit PasswordHasher(bool cheap);

  // Throws a Refusal for a password that is too short.
  std::string Hash(std::string_view password);
  bool Matches(std::string_view password, const std::string& hash);

 private:
  // Each hash takes 64 MiB, so only a few may run at once.
  static constexpr int kMaxAtOnce = 4;

  bool cheap;
  std::counting_semaphore<kMaxAtOnce> places{kMaxAtOnce};
};

}  // namespace backend
