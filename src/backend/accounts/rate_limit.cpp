/*
 * Keeps, per key, the time at which its shares are whole again and moves it one share later for
 * each use, while TakenShares moves it back on destruction unless told to keep.
 */
#include "backend/accounts/rate_limit.h"

#include <algorithm>

namespace backend {

std::optional<std::chrono::seconds> RateLimit::Take(std::string_view key, Timestamp now) {
  if (times <= 0) return std::nullopt;
  const Timestamp::duration share = period / times;
  const std::scoped_lock lock(mutex);
  // An entry that is whole again acts like a missing one, so dropping it changes no answer.
  if (wholeAt.size() >= forgetAt) {
    std::erase_if(wholeAt, [&](const auto& entry) { return entry.second <= now; });
    forgetAt = std::max<size_t>(1024, 2 * wholeAt.size());
  }
  Timestamp& whole = wholeAt.try_emplace(std::string(key), now).first->second;
  whole = std::max(whole, now);
  // All the shares are a period's worth.
  const Timestamp::duration over = whole + share - (now + period);
  // With 4 times per 60 s a share is 15 s: four takes at once put whole 60 s ahead, and a fifth
  // gets 60 + 15 - 60 = 15 s to wait.
  if (over > Timestamp::duration::zero())
    return std::max(std::chrono::ceil<std::chrono::seconds>(over), std::chrono::seconds(1));
  whole += share;
  return std::nullopt;
}

void RateLimit::GiveBack(std::string_view key) {
  if (times <= 0) return;
  const std::scoped_lock lock(mutex);
  // A key whose shares were whole again, and then forgotten, has nothing to be given.
  if (const auto found = wholeAt.find(key); found != wholeAt.end()) found->second -= period / times;
}

TakenShares::~TakenShares() {
  for (const auto& [limit, key] : taken) limit->GiveBack(key);
}

std::optional<std::chrono::seconds> TakenShares::Take(RateLimit& limit, std::string key, Timestamp now) {
  auto wait = limit.Take(key, now);
  // Held by pointer, so the limit must outlive this object.
  if (!wait) taken.emplace_back(&limit, std::move(key));
  return wait;
}

}  // namespace backend
