#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "backend/base/guard.h"

namespace backend {

// What the requests of each client address group take from the server, and all groups' together: the bytes of
// request bodies read and not yet handled and of answers built and not yet taken, and the turns at the handlers, of
// which a few requests of one group take theirs at once, and none while the group's answers are past their bound.
// Shared by the reception's threads: a group's counts and turns are in one of a few stripes, each under a lock of its
// own, so that requests of different groups seldom wait on each other; the totals are atomic.
class TurnsAndHolds {
 public:
  enum class Kind { Requests, Answers };
  enum class Bound { Within, PastGroup, PastAll };

  // Bytes that a request or an answer holds, counted for its group and for all. Given back as it ends.
  class Hold {
   public:
    Hold() = default;
    Hold(TurnsAndHolds& turns, Kind kind, std::string group) : counted(Counted(turns, kind, std::move(group))) {}

    // Holds that many bytes in place of those held so far, and tells whether all that is held is within the bounds.
    // More bytes of a request past a bound are refused: its hold keeps what it held, which the request is to give
    // back as it is refused. An answer's, built already, are held all the same.
    Bound Resize(size_t held) { return Resize(held, held); }
    // The same, with one figure for its group's bound and another for the bound of all.
    Bound Resize(size_t ofGroup, size_t inAll) { return counted ? counted->Resize(ofGroup, inAll) : Bound::Within; }

   private:
    class Counted {
     public:
      Counted(TurnsAndHolds& turns, Kind kind, std::string group)
          : turns(&turns), kind(kind), group(std::move(group)) {}
      Bound Resize(size_t ofGroup, size_t inAll);

     private:
      friend class Guard<Counted>;
      void GiveBack() { Resize(0, 0); }

      TurnsAndHolds* turns;
      Kind kind;
      std::string group;
      // Counted for the group, and in all.
      size_t bytes = 0;
      size_t bytesInAll = 0;
    };
    Guard<Counted> counted;
  };

  // One request's turn, waited for and then taken.
  struct Waiter {
    std::string group;
    // Set under the lock of the group's stripe.
    std::atomic<bool> granted = false;
    // Called under that lock once the turn is taken; it must only post.
    std::function<void()> wake;
  };
  class Waited {
   public:
    bool Taken() const { return waiter->granted; }

   private:
    friend class TurnsAndHolds;
    friend class Guard<Waited>;
    Waited(TurnsAndHolds& turns, std::shared_ptr<Waiter> waiter) : turns(&turns), waiter(std::move(waiter)) {}
    void GiveBack() { turns->GiveBack(*waiter); }

    TurnsAndHolds* turns;
    std::shared_ptr<Waiter> waiter;
  };
  // Given back, or given up while still waited for, as it ends.
  using Turn = Guard<Waited>;

  // The wake is called, under the lock, once the turn is taken; it is not called for a turn taken at once.
  Turn WaitForTurn(const std::string& group, std::function<void()> wake);

  // What is held at this moment, of a group and of all.
  size_t Held(Kind kind, std::string_view group) const;
  size_t HeldInAll(Kind kind) const { return heldInAll[static_cast<size_t>(kind)]; }

 private:
  struct GroupTurns {
    size_t taken = 0;
    std::deque<std::shared_ptr<Waiter>> waiting;
  };
  struct Stripe {
    mutable std::mutex mutex;
    std::array<std::map<std::string, size_t, std::less<>>, 2> heldOf;
    std::map<std::string, GroupTurns, std::less<>> turnsOf;
  };
  Stripe& StripeOf(std::string_view group) { return stripes[std::hash<std::string_view>()(group) % stripes.size()]; }
  const Stripe& StripeOf(std::string_view group) const {
    return stripes[std::hash<std::string_view>()(group) % stripes.size()];
  }

  void GiveBack(Waiter& waiter);
  // With the stripe's lock held.
  void NextTurns(Stripe& stripe, const std::string& group);
  bool MayTakeTurns(const Stripe& stripe, const std::string& group) const;
  // Once answers in all are back within their bound, every group may take its turns again.
  void NextTurnsOfAll();

  std::array<Stripe, 64> stripes;
  // Of each kind, the bytes held by all groups.
  std::array<std::atomic<size_t>, 2> heldInAll{};
};

}  // namespace backend
