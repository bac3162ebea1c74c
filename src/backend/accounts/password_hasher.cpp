#include "backend/accounts/password_hasher.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

#include "backend/base/refusal.h"
#include "backend/base/sodium_support.h"

namespace backend {
namespace {

constexpr size_t kMinPasswordLength = 6;

}  // namespace

PasswordHasher::Turn::Turn(PasswordHasher& hasher) : hasher(hasher) {
  if (hasher.wanting.fetch_add(1) >= kMaxAtOnce + kMaxWaiting) {
    hasher.wanting.fetch_sub(1);
    // The others ahead take a fraction of a second each.
    throw Refusal::TryLater(std::chrono::seconds(1));
  }
  hasher.places.acquire();
  if (hasher.onHashing) hasher.onHashing();
}

PasswordHasher::Turn::~Turn() {
  hasher.places.release();
  hasher.wanting.fetch_sub(1);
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

std::string PasswordHasher::Hash(std::string_view password) {
  RequireStrong(password);
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  int result = 0;
  {
    const Turn turn(*this);
    result = crypto_pwhash_str(hash.data(), password.data(), password.size(),
                               cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                               cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
  }
  if (result != 0) throw std::runtime_error("Out of memory while hashing a password");
  return hash.data();
}

bool PasswordHasher::Matches(std::string_view password, const std::string& hash) {
  const Turn turn(*this);
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace backend
