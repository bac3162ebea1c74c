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
  // Each hash takes 64 MiB, so they take turns and the others wait: a burst of sign-ups would otherwise take the
  // server's memory up by that much for each.
  static constexpr int kMaxAtOnce = 1;

  bool cheap;
  std::counting_semaphore<kMaxAtOnce> places{kMaxAtOnce};
};

}  // namespace backend
