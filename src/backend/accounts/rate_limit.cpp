#include "backend/accounts/rate_limit.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

namespace backend {

std::optional<std::chrono::seconds> RateLimit::Take(std::string_view key, Timestamp now) {
  if (times <= 0) return std::nullopt;
  const Timestamp::duration share = period / times;
  const std::scoped_lock lock(mutex);
  if (wholeAt.size() >= forgetAt) {
    std::erase_if(wholeAt, [&](const auto& entry) { return entry.second <= now; });
    forgetAt = std::max<size_t>(1024, 2 * wholeAt.size());
  }
  Timestamp& whole = wholeAt.try_emplace(std::string(key), now).first->second;
  whole = std::max(whole, now);
  // All the shares are a period's worth.
  const Timestamp::duration over = whole + share - (now + period);
  if (over > Timestamp::duration::zero())
    return std::max(std::chrono::ceil<std::chrono::seconds>(over), std::chrono::seconds(1));
  whole += share;
  return std::nullopt;
}

std::string AddressGroup(std::string_view address) {
  std::array<unsigned char, 16> bytes{};
  if (address.find(':') == std::string_view::npos || inet_pton(AF_INET6, std::string(address).c_str(), &bytes) != 1)
    return std::string(address);
  const bool isMapped = std::all_of(bytes.begin(), bytes.begin() + 10, [](unsigned char b) { return b == 0; }) &&
                        bytes[10] == 0xFF && bytes[11] == 0xFF;
  if (isMapped) return std::string(address.substr(address.rfind(':') + 1));
  return std::string(reinterpret_cast<const char*>(bytes.data()), 8);
}

}  // namespace backend
