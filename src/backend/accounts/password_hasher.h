#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "backend/base/fair_queue.h"

namespace backend {

// Argon2id. Slow on purpose, so call it outside transactions, and after every cheaper check of the request.
class PasswordHasher {
 public:
  // Each hash takes 64 MiB, so they take turns: a burst of sign-ups would otherwise take the server's memory up by
  // that much for each. This many more may wait for their turn; past them a call is refused at once, rather than left
  // to hold its thread for seconds. The waiting calls are taken in turn by the client address group that asks, as a
  // FairQueue takes them, so that a crowd of calls from other groups neither goes first nor keeps a group out. A
  // refused call stays in its group's hand for 10 s, so that a group that asks again and again weighs more than one
  // that asks now and then, even when each has only one call waiting.
  static constexpr int kMaxAtOnce = 1;
  static constexpr int kMaxWaiting = 4;

  // Cheap: at the least cost that Argon2 allows. onHashing hears of each password about to be hashed or checked.
  explicit PasswordHasher(bool cheap, std::function<void()> onHashing = {});

  // Throws a Refusal for a password that is too short.
  static void RequireStrong(std::string_view password);

  // For a caller of the address group given. Both throw a Refusal, 429 with a Retry-After, when there is no room to
  // wait or the room is given to a caller of a group with fewer calls in hand; Hash also for a password that is too
  // short.
  std::string Hash(const std::string& group, std::string_view password);
  bool Matches(const std::string& group, std::string_view password, const std::string& hash);

 private:
  // A caller that waits for its turn.
  struct Waiter {
    enum class State { kWaiting, kTurn, kRefused };
    const std::string& group;
    State state = State::kWaiting;
  };

  // A place among those that wait, and then the turn to hash, given back on every path.
  class Turn {
   public:
    Turn(PasswordHasher& hasher, const std::string& group);
    Turn(const Turn&) = delete;
    ~Turn();

   private:
    PasswordHasher& hasher;
    const std::string& group;
  };

  using Clock = std::chrono::steady_clock;

  // Under the lock, as all below.
  void Refuse(Waiter& waiter, Clock::time_point now);
  // Gives back what the refusals of long enough ago held in hand.
  void ForgetRefusals(Clock::time_point now);
  // The next callers in turn get their turns while there are turns free.
  void HandOutTurns();

  bool cheap;
  std::function<void()> onHashing;
  std::mutex mutex;
  std::condition_variable turnsChanged;
  FairQueue<Waiter*> waiting{kMaxWaiting};
  int hashing = 0;
  // The group of each refusal, in their order, with when it is forgotten.
  std::deque<std::pair<Clock::time_point, std::string>> refusals;
};

}  // namespace backend
