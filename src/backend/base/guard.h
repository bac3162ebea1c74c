#pragma once

#include <optional>
#include <utility>

namespace backend {

// Owns something taken from a count or a queue that others share (a seat, a place in hand, bytes held, a turn) and
// gives it back once, through Taken::GiveBack, as the guard ends or another takes its place. A move hands it on, and
// leaves the guard moved from empty, so that no move can drop it or give it back twice.
template <typename Taken>
class Guard {
 public:
  Guard() = default;
  explicit Guard(Taken taken) : taken(std::move(taken)) {}
  Guard(Guard&& other) noexcept : taken(std::exchange(other.taken, std::nullopt)) {}
  Guard& operator=(Guard&& other) noexcept {
    if (this != &other) {
      GiveBack();
      taken = std::exchange(other.taken, std::nullopt);
    }
    return *this;
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { GiveBack(); }

  explicit operator bool() const { return taken.has_value(); }
  Taken* operator->() { return &*taken; }
  const Taken* operator->() const { return &*taken; }

  // Hands what is held to the caller, who gives it back itself: one that already holds the lock that giving back
  // takes.
  std::optional<Taken> Release() { return std::exchange(taken, std::nullopt); }

 private:
  void GiveBack() {
    if (taken) std::exchange(taken, std::nullopt)->GiveBack();
  }

  std::optional<Taken> taken;
};

}  // namespace backend
