#pragma once

#include <atomic>
#include <functional>
#include <semaphore>
#include <string>
#include <string_view>

namespace backend {

// Argon2id. Slow on purpose, so call it outside transactions, and after every cheaper check of the request.
class PasswordHasher {
 public:
  // Each hash takes 64 MiB, so they take turns: a burst of sign-ups would otherwise take the server's memory up by
  // that much for each. This many more may wait for their turn; past them a call is refused at once, rather than left
  // to hold its thread for seconds.
  static constexpr int kMaxAtOnce = 1;
  static constexpr int kMaxWaiting = 4;

  // Cheap: at the least cost that Argon2 allows. onHashing hears of each password about to be hashed or checked.
  explicit PasswordHasher(bool cheap, std::function<void()> onHashing = {});

  // Throws a Refusal for a password that is too short.
  static void RequireStrong(std::string_view password);

  // Both throw a Refusal, 429 with a Retry-After, when too many wait; Hash also for a password that is too short.
  std::string Hash(std::string_view password);
  bool Matches(std::string_view password, const std::string& hash);

 private:
  // A place among those that hash or wait, and then the turn to hash.
  class Turn {
   public:
    explicit Turn(PasswordHasher& hasher);
    Turn(const Turn&) = delete;
    ~Turn();

   private:
    PasswordHasher& hasher;
  };

  bool cheap;
  std::function<void()> onHashing;
  std::atomic<int> wanting = 0;
  std::counting_semaphore<kMaxAtOnce> places{kMaxAtOnce};
};

}  // namespace backend
