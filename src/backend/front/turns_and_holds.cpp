/*
 * Counts the bytes that requests and answers hold and hands out turns at the handlers, first come
 * first served within a group. Both meet in the answers: while a group's own are at their bound,
 * or the total is and the group holds some, its waiters stay queued, and a Resize that lowers them
 * runs the queue again. Counts and queues of a group change under its stripe's lock, while the
 * totals are atomics shared by all stripes.
 */
#include "backend/front/turns_and_holds.h"

#include <utility>
#include <vector>

#include "backend/front/connection_policy.h"

namespace backend {

using namespace connection;

TurnsAndHolds::Bound TurnsAndHolds::Hold::Counted::Resize(size_t held, size_t heldInAll) {
  // Ending a hold that counted nothing needs no lock.
  if (held == 0 && heldInAll == 0 && bytes == 0 && bytesInAll == 0) return Bound::Within;
  const auto [ofGroup, inAll] = kind == Kind::Answers ? std::pair(kAnswerBytesPerAddress, kAnswerBytesInAll)
                                                      : std::pair(kRequestBytesPerAddress, kRequestBytesInAll);
  Stripe& stripe = turns->StripeOf(group);
  std::unique_lock lock(stripe.mutex);
  auto& heldOf = stripe.heldOf[static_cast<size_t>(kind)];
  size_t& ofThisGroup = heldOf[group];
  std::atomic<size_t>& ofAll = turns->heldInAll[static_cast<size_t>(kind)];
  // Unsigned, so that a decrease wraps around to what it is.
  const size_t change = held - bytes;
  // Going from 300 bytes to 100 gives a change of 2^64 - 200 where size_t has 64 bits; added to a
  // total of 1000 it wraps to 800.
  const size_t changeInAll = heldInAll - bytesInAll;
  const size_t groupAfter = ofThisGroup + change;
  size_t allBefore = ofAll.load();
  Bound bound = Bound::Within;
  // Other stripes move the total without this lock. A failed exchange reloads allBefore, so the
  // bound is judged again on the figure that the change is really added to.
  do {
    bound = groupAfter > ofGroup ? Bound::PastGroup : allBefore + changeInAll > inAll ? Bound::PastAll : Bound::Within;
    // Nothing is counted of a request refused, whose bytes are not to be kept.
    if (bound != Bound::Within && kind == Kind::Requests && (held > bytes || heldInAll > bytesInAll)) {
      // The lookup above may have just made this entry; a refusal must not leave an empty one
      // behind.
      if (ofThisGroup == 0) heldOf.erase(group);
      return bound;
    }
  } while (!ofAll.compare_exchange_weak(allBefore, allBefore + changeInAll));
  const size_t allAfter = allBefore + changeInAll;
  const bool fewer = held < bytes || heldInAll < bytesInAll;
  ofThisGroup = groupAfter;
  bytes = held;
  bytesInAll = heldInAll;
  if (ofThisGroup == 0) heldOf.erase(group);
  if (kind == Kind::Answers && fewer) {
    // Answers taken may let the group's requests, or everyone's, take their turns.
    if (allBefore >= inAll && allAfter < inAll) {
      // NextTurnsOfAll locks each stripe in turn, this one included, and would deadlock on a lock
      // still held. The exchange lets just the Resize that takes the total from the bound or above
      // to below it come here.
      lock.unlock();
      turns->NextTurnsOfAll();
    } else {
      turns->NextTurns(stripe, group);
    }
  }
  return bound;
}

TurnsAndHolds::Turn TurnsAndHolds::WaitForTurn(const std::string& group, std::function<void()> wake) {
  auto waiter = std::make_shared<Waiter>();
  waiter->group = group;
  // Declared before the lock, so that if queueing throws, the lock is released first and the
  // turn's GiveBack can take it.
  Turn turn(Waited(*this, waiter));
  Stripe& stripe = StripeOf(group);
  const std::scoped_lock lock(stripe.mutex);
  GroupTurns& turns = stripe.turnsOf[group];
  // Taken at once, with nobody to wake, if none of the group waits before it.
  if (turns.waiting.empty() && turns.taken < kHandlersPerAddress && MayTakeTurns(stripe, group)) {
    ++turns.taken;
    waiter->granted = true;
    return turn;
  }
  waiter->wake = std::move(wake);
  turns.waiting.push_back(std::move(waiter));
  // The total may have dropped since it was last looked at, so the wake can run before this method
  // returns.
  NextTurns(stripe, group);
  return turn;
}

void TurnsAndHolds::GiveBack(Waiter& waiter) {
  Stripe& stripe = StripeOf(waiter.group);
  const std::scoped_lock lock(stripe.mutex);
  const auto found = stripe.turnsOf.find(waiter.group);
  if (found == stripe.turnsOf.end()) return;
  GroupTurns& turns = found->second;
  // Read under the lock, so a turn granted just as its request gives up is passed on and not lost.
  if (waiter.granted) {
    --turns.taken;
    NextTurns(stripe, waiter.group);
  } else {
    std::erase_if(turns.waiting, [&](const std::shared_ptr<Waiter>& queued) { return queued.get() == &waiter; });
    if (turns.taken == 0 && turns.waiting.empty()) stripe.turnsOf.erase(found);
  }
}

size_t TurnsAndHolds::Held(Kind kind, std::string_view group) const {
  const Stripe& stripe = StripeOf(group);
  const std::scoped_lock lock(stripe.mutex);
  const auto& heldOf = stripe.heldOf[static_cast<size_t>(kind)];
  const auto found = heldOf.find(group);
  return found == heldOf.end() ? 0 : found->second;
}

bool TurnsAndHolds::MayTakeTurns(const Stripe& stripe, const std::string& group) const {
  const auto& answers = stripe.heldOf[static_cast<size_t>(Kind::Answers)];
  const auto found = answers.find(group);
  const size_t ofGroup = found == answers.end() ? 0 : found->second;
  // A group that holds no answers may go on even when the total is at its bound, so that other
  // groups' untaken answers do not stall it. Reaching a bound exactly already stops turns, though
  // Resize still calls it Within.
  return ofGroup < kAnswerBytesPerAddress &&
         (ofGroup == 0 || heldInAll[static_cast<size_t>(Kind::Answers)] < kAnswerBytesInAll);
}

void TurnsAndHolds::NextTurns(Stripe& stripe, const std::string& group) {
  const auto found = stripe.turnsOf.find(group);
  if (found == stripe.turnsOf.end()) return;
  GroupTurns& turns = found->second;
  while (turns.taken < kHandlersPerAddress && !turns.waiting.empty() && MayTakeTurns(stripe, group)) {
    ++turns.taken;
    turns.waiting.front()->granted = true;
    turns.waiting.front()->wake();
    turns.waiting.pop_front();
  }
  // Erasing ends the caller's references to this group's entry, so none may be used after this
  // call.
  if (turns.taken == 0 && turns.waiting.empty()) stripe.turnsOf.erase(found);
}

// One stripe at a time, so that no lock is held while another is taken.
void TurnsAndHolds::NextTurnsOfAll() {
  for (Stripe& stripe : stripes) {
    const std::scoped_lock lock(stripe.mutex);
    // Names are copied first because NextTurns may erase the entry that a loop over the map stands
    // on.
    std::vector<std::string> groups;
    for (const auto& [group, turns] : stripe.turnsOf) groups.push_back(group);
    for (const std::string& group : groups) NextTurns(stripe, group);
  }
}

}  // namespace backend
