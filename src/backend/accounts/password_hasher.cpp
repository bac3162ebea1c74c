/*
 * Hashes and checks passwords with libsodium while limiting how many run at once. A call builds a
 * Turn, which queues and sleeps until it is marked as served or refused; its destructor frees the
 * place and serves the next. Queue, count and refusals share one mutex, which is not held during
 * the hashing itself.
 */
#include "backend/accounts/password_hasher.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

#include "backend/base/refusal.h"
#include "backend/base/sodium_support.h"

namespace backend {
namespace {

constexpr size_t kMinPasswordLength = 6;
// The others ahead take a fraction of a second each.
constexpr std::chrono::seconds kRetryAfter(1);
// Longer than a client within its limits waits between two calls that hash, so that one that keeps being refused
// keeps its weight.
constexpr std::chrono::seconds kRefusalHeld(10);

}  // namespace

// The queue holds a pointer to self, which lives on this stack frame, so the constructor may not
// leave before the waiter is popped or refused. Push hands back the waiter left without room,
// which may be this one or one that came earlier. A throw here skips the destructor, so a refused
// caller, which was not counted in hashing, is not subtracted either.
PasswordHasher::Turn::Turn(PasswordHasher& hasher, const std::string& group) : hasher(hasher), group(group) {
  Waiter self{.group = group};
  std::unique_lock lock(hasher.mutex);
  const Clock::time_point now = Clock::now();
  hasher.ForgetRefusals(now);
  if (Waiter* const refused = hasher.waiting.Push(group, &self).value_or(nullptr)) hasher.Refuse(*refused, now);
  hasher.HandOutTurns();
  hasher.turnsChanged.wait(lock, [&] { return self.state != Waiter::State::kWaiting; });
  if (self.state == Waiter::State::kRefused) throw Refusal::TryLater(kRetryAfter);
}

PasswordHasher::Turn::~Turn() {
  const std::scoped_lock lock(hasher.mutex);
  --hasher.hashing;
  hasher.waiting.Done(group);
  hasher.ForgetRefusals(Clock::now());
  hasher.HandOutTurns();
}

void PasswordHasher::Refuse(Waiter& waiter, Clock::time_point now) {
  waiter.state = Waiter::State::kRefused;
  waiting.Hold(waiter.group);
  refusals.emplace_back(now + kRefusalHeld, waiter.group);
  turnsChanged.notify_all();
}

// The hold time is the same for each refusal and the clock is read under the lock, so the deque is
// in order of expiry and checking the front is enough.
void PasswordHasher::ForgetRefusals(Clock::time_point now) {
  while (!refusals.empty() && refusals.front().first <= now) {
    waiting.Done(refusals.front().second);
    refusals.pop_front();
  }
}

void PasswordHasher::HandOutTurns() {
  bool handed = false;
  while (hashing < kMaxAtOnce) {
    const auto next = waiting.Pop();
    if (!next) break;
    next->second->state = Waiter::State::kTurn;
    // Counted here and not by the woken thread, so that the turn cannot be handed out again before
    // that thread runs.
    ++hashing;
    handed = true;
  }
  if (handed) turnsChanged.notify_all();
}

PasswordHasher::PasswordHasher(bool cheap, std::function<void()> onHashing)
    : cheap(cheap), onHashing(std::move(onHashing)) {
  StartSodium();
}

void PasswordHasher::RequireStrong(std::string_view password) {
  if (password.empty()) throw Refusal("MISSING_PASSWORD");
  if (password.size() < kMinPasswordLength) {
    throw Refusal(fmt::format("WEAK_PASSWORD : Password should be at least {} characters", kMinPasswordLength));
  }
}

std::string PasswordHasher::Hash(const std::string& group, std::string_view password) {
  RequireStrong(password);
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  int result = 0;
  {
    const Turn turn(*this, group);
    if (onHashing) onHashing();
    result = crypto_pwhash_str(hash.data(), password.data(), password.size(),
                               cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                               cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
  }
  if (result != 0) throw std::runtime_error("Out of memory while hashing a password");
  return hash.data();
}

bool PasswordHasher::Matches(const std::string& group, std::string_view password, const std::string& hash) {
  const Turn turn(*this, group);
  if (onHashing) onHashing();
  // The stored hash carries its own salt and cost, so hashes made with either setting of cheap can
  // be checked here.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace backend
