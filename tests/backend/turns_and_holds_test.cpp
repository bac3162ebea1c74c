#include "backend/front/turns_and_holds.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace backend::test {
namespace {

using Kind = TurnsAndHolds::Kind;
using Bound = TurnsAndHolds::Bound;
using Hold = TurnsAndHolds::Hold;

constexpr size_t kMiB = 1 << 20;

// A turn waited for, with the number of times it was woken.
struct Waited {
  Waited(TurnsAndHolds& turns, const std::string& group)
      : woken(std::make_shared<int>(0)), turn(turns.WaitForTurn(group, [woken = woken] { ++*woken; })) {}
  std::shared_ptr<int> woken;
  TurnsAndHolds::Turn turn;
};

// Two of a group's requests take their turns at once; the next wait in their order, and one that gives up while it
// waits leaves its place to the one behind it.
TEST(TurnsAndHolds, ATurnGivenUpWhileWaitedForLeavesItsPlaceToTheNext) {
  TurnsAndHolds turns;
  std::vector<Waited> first;
  for (int n = 0; n < 2; ++n) first.emplace_back(turns, "crowd");
  for (const Waited& waited : first) EXPECT_TRUE(waited.turn->Taken());
  auto givenUp = std::make_unique<Waited>(turns, "crowd");
  Waited next(turns, "crowd");
  EXPECT_FALSE(givenUp->turn->Taken());
  EXPECT_FALSE(next.turn->Taken());
  // Another group's is taken at once all the while.
  EXPECT_TRUE(Waited(turns, "bystander").turn->Taken());

  givenUp.reset();
  first.pop_back();
  EXPECT_TRUE(next.turn->Taken());
  EXPECT_EQ(*next.woken, 1);
  first.clear();
  next.turn = {};
  // Nothing of the group is left over: two are taken at once again.
  Waited again1(turns, "crowd");
  Waited again2(turns, "crowd");
  EXPECT_TRUE(again1.turn->Taken());
  EXPECT_TRUE(again2.turn->Taken());
  EXPECT_EQ(*again1.woken + *again2.woken, 0);
}

// A request's body counts what it announces against its group's bound and what it holds against all: 33 groups that
// announce their 8 MiB and hold little leave room in all for a newcomer's body.
TEST(TurnsAndHolds, ARequestCountsOneFigureForItsGroupAndAnotherForAll) {
  TurnsAndHolds turns;
  std::vector<Hold> announced;
  for (int n = 0; n < 33; ++n) {
    announced.emplace_back(turns, Kind::Requests, "crowd" + std::to_string(n));
    EXPECT_EQ(announced.back().Resize(8 * kMiB, 4096), Bound::Within);
  }
  EXPECT_EQ(turns.Held(Kind::Requests, "crowd0"), 8 * kMiB);
  EXPECT_EQ(turns.HeldInAll(Kind::Requests), 33 * 4096u);
  Hold newcomer(turns, Kind::Requests, "newcomer");
  EXPECT_EQ(newcomer.Resize(1 * kMiB, 1 * kMiB), Bound::Within);
  EXPECT_EQ(announced.front().Resize(8 * kMiB + 1, 4096), Bound::PastGroup);
  EXPECT_EQ(announced.front().Resize(8 * kMiB, 256 * kMiB), Bound::PastAll);
  // Refused, it keeps what it held.
  EXPECT_EQ(turns.HeldInAll(Kind::Requests), 33 * 4096u + kMiB);
  announced.clear();
  EXPECT_EQ(turns.HeldInAll(Kind::Requests), kMiB);
}

// A group's request bodies may come to 8 MiB, and all groups' to 256 MiB; answers are bounded alike. A request's
// hold refused keeps what it held, and nothing is counted of what was refused; an answer's counts all the same.
TEST(TurnsAndHolds, AResizeTellsWhetherItIsPastItsGroupsBoundOrPastAll) {
  const struct {
    Kind kind;
    size_t heldPastGroup;
    size_t heldPastAll;
  } cases[] = {{Kind::Requests, 8 * kMiB, 256 * kMiB}, {Kind::Answers, 8 * kMiB + 1, 256 * kMiB + 1}};
  for (const auto& [kind, heldPastGroup, heldPastAll] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    TurnsAndHolds turns;
    Hold hold(turns, kind, "crowd");
    EXPECT_EQ(hold.Resize(8 * kMiB), Bound::Within);
    {
      Hold more(turns, kind, "crowd");
      EXPECT_EQ(more.Resize(1), Bound::PastGroup);
      EXPECT_EQ(turns.Held(kind, "crowd"), heldPastGroup);
    }
    EXPECT_EQ(hold.Resize(8 * kMiB + 1), Bound::PastGroup);
    EXPECT_EQ(turns.Held(kind, "crowd"), heldPastGroup);
    EXPECT_EQ(hold.Resize(4 * kMiB), Bound::Within);
    EXPECT_EQ(turns.Held(kind, "crowd"), 4 * kMiB);

    std::vector<Hold> others;
    for (int n = 0; n < 31; ++n) {
      others.emplace_back(turns, kind, "other" + std::to_string(n));
      EXPECT_EQ(others.back().Resize(8 * kMiB), Bound::Within);
    }
    EXPECT_EQ(hold.Resize(8 * kMiB), Bound::Within);
    EXPECT_EQ(turns.HeldInAll(kind), 256 * kMiB);
    {
      Hold newcomer(turns, kind, "newcomer");
      EXPECT_EQ(newcomer.Resize(1), Bound::PastAll);
      EXPECT_EQ(turns.HeldInAll(kind), heldPastAll);
    }
    // Past its group's bound is said before past all.
    EXPECT_EQ(hold.Resize(8 * kMiB + 1), Bound::PastGroup);
    // Fewer bytes are always taken back.
    EXPECT_EQ(hold.Resize(0), Bound::Within);
    others.clear();
    EXPECT_EQ(turns.HeldInAll(kind), 0u);
  }
}

// A group whose answers wait takes no turn while answers in all are at their bound, and takes its waiting turns as
// soon as answers in all are back within it; a group with no answers waiting takes its turns all the while.
TEST(TurnsAndHolds, TurnsAreTakenAgainOnceAnswersInAllAreBackWithinTheirBound) {
  TurnsAndHolds turns;
  Hold ownAnswer(turns, Kind::Answers, "reader");
  ASSERT_EQ(ownAnswer.Resize(1), Bound::Within);
  std::vector<Hold> others;
  for (int n = 0; n < 33; ++n) {
    others.emplace_back(turns, Kind::Answers, "other" + std::to_string(n));
    others.back().Resize(8 * kMiB);
  }
  Waited waiting(turns, "reader");
  EXPECT_FALSE(waiting.turn->Taken());
  EXPECT_TRUE(Waited(turns, "bystander").turn->Taken());
  // Still at the bound in all.
  others.front().Resize(1);
  EXPECT_FALSE(waiting.turn->Taken());
  others.pop_back();
  EXPECT_TRUE(waiting.turn->Taken());
  EXPECT_EQ(*waiting.woken, 1);
}

// A group's own answers at 8 MiB hold its turns until some are taken.
TEST(TurnsAndHolds, TurnsAreTakenAgainOnceTheGroupsAnswersAreBackWithinTheirBound) {
  TurnsAndHolds turns;
  Hold answer(turns, Kind::Answers, "reader");
  answer.Resize(8 * kMiB);
  Waited waiting(turns, "reader");
  EXPECT_FALSE(waiting.turn->Taken());
  answer.Resize(8 * kMiB - 1);
  EXPECT_TRUE(waiting.turn->Taken());
  EXPECT_EQ(*waiting.woken, 1);
}

// What a hold counts goes with it when it is moved and is given back once.
TEST(TurnsAndHolds, AHoldMovedIsCountedAndGivenBackOnce) {
  TurnsAndHolds turns;
  const auto held = [&] { return turns.Held(Kind::Requests, "group"); };
  {
    Hold first(turns, Kind::Requests, "group");
    first.Resize(100);
    Hold second(std::move(first));
    EXPECT_EQ(held(), 100u);
    first.Resize(0);
    EXPECT_EQ(held(), 100u);
    Hold third(turns, Kind::Requests, "group");
    third.Resize(10);
    EXPECT_EQ(held(), 110u);
    // Over a live hold: the one it replaces is given back.
    third = std::move(second);
    EXPECT_EQ(held(), 100u);
    auto& alias = third;
    third = std::move(alias);
    EXPECT_EQ(held(), 100u);
    EXPECT_EQ(turns.HeldInAll(Kind::Requests), 100u);
  }
  EXPECT_EQ(held(), 0u);
  EXPECT_EQ(turns.HeldInAll(Kind::Requests), 0u);
}

// Many threads taking turns and holding bytes of a few groups at once: no group has more than its two turns at a time,
// and everything is given back.
TEST(TurnsAndHolds, ThreadsAtOnceKeepTheBoundsAndGiveEverythingBack) {
  TurnsAndHolds turns;
  std::array<std::atomic<int>, 3> inTurn{};
  std::atomic<int> mostInTurn = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      const size_t group = t % inTurn.size();
      const std::string name = "group" + std::to_string(group);
      for (int n = 0; n < 500; ++n) {
        Hold body(turns, Kind::Requests, name);
        body.Resize(1000 + n);
        auto woken = std::make_shared<std::binary_semaphore>(0);
        const auto turn = turns.WaitForTurn(name, [woken] { woken->release(); });
        if (!turn->Taken()) woken->acquire();
        EXPECT_TRUE(turn->Taken());
        const int now = ++inTurn[group];
        for (int most = mostInTurn; now > most && !mostInTurn.compare_exchange_weak(most, now);) {
        }
        Hold answer(turns, Kind::Answers, name);
        answer.Resize(2000);
        --inTurn[group];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_LE(mostInTurn, 2);
  for (const Kind kind : {Kind::Requests, Kind::Answers}) {
    EXPECT_EQ(turns.HeldInAll(kind), 0u);
    for (int group = 0; group < 3; ++group) EXPECT_EQ(turns.Held(kind, "group" + std::to_string(group)), 0u);
  }
}

}  // namespace
}  // namespace backend::test
