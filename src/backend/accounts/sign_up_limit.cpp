/*
 * Limits sign-ups per client address by storing when the address has its full minute's allowance
 * again; a sign-up moves that time one share later.
 */
#include "backend/accounts/sign_up_limit.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

#include "backend/base/refusal.h"

namespace backend {
namespace {

// IPv6 keys are the first 8 raw bytes, so hosts that differ in the last 64 bits share an
// allowance. Text that does not parse as IPv6 is its own key.
std::string GroupOf(std::string_view address) {
  std::array<unsigned char, 16> bytes{};
  if (address.find(':') == std::string_view::npos || inet_pton(AF_INET6, std::string(address).c_str(), &bytes) != 1)
    return std::string(address);
  // An IPv4 client of a socket that takes both is that IPv4 client.
  const bool isMapped = std::all_of(bytes.begin(), bytes.begin() + 10, [](unsigned char b) { return b == 0; }) &&
                        bytes[10] == 0xFF && bytes[11] == 0xFF;
  if (isMapped) return std::string(address.substr(address.rfind(':') + 1));
  return std::string(reinterpret_cast<const char*>(bytes.data()), 8);
}

}  // namespace

void SignUpLimit::Take(std::string_view address, Timestamp now) {
  if (perMinute <= 0 || address.empty()) return;
  const auto share = std::chrono::duration_cast<Timestamp::duration>(std::chrono::minutes(1)) / perMinute;
  const std::scoped_lock lock(mutex);
  if (wholeAt.size() >= forgetAt) {
    std::erase_if(wholeAt, [&](const auto& entry) { return entry.second <= now; });
    forgetAt = std::max<size_t>(1024, 2 * wholeAt.size());
  }
  Timestamp& whole = wholeAt.try_emplace(GroupOf(address), now).first->second;
  whole = std::max(whole, now);
  // A whole share is a minute's worth.
  if (whole + share > now + std::chrono::minutes(1)) throw Refusal(Status::Exhausted, "TOO_MANY_ATTEMPTS_TRY_LATER");
  // Reached when the sign-up is allowed, so a refused try costs nothing. At 3 per minute a share
  // is 20 s: after three at once, a fourth is refused until 20 s have passed.
  whole += share;
}

}  // namespace backend
