#include "backend/base/fair_queue.h"

#include <chrono>
#include <latch>
#include <mutex>
#include <semaphore>
#include <string>
#include <vector>

#include "backend/front/handler_pool.h"

namespace backend::test {
namespace {

using namespace std::chrono_literals;
using Queue = FairQueue<std::string>;

std::vector<std::string> TakeAll(Queue& queue) {
  std::vector<std::string> taken;
  while (auto next = queue.Pop()) taken.push_back(next->second);
  return taken;
}

TEST(FairQueue, AGroupWithFewerInHandGoesFirstAndEachGroupInItsOrder) {
  Queue queue(10);
  for (const char* item : {"crowd1", "crowd2", "crowd3"}) EXPECT_FALSE(queue.Push("crowd", item));
  EXPECT_FALSE(queue.Push("bystander", "bystander1"));
  EXPECT_FALSE(queue.Push("other", "other1"));
  EXPECT_FALSE(queue.Push("other", "other2"));
  // Of groups with as many in hand, the one whose oldest came first; what is taken stays in hand until done.
  EXPECT_EQ(TakeAll(queue), (std::vector<std::string>{"bystander1", "other1", "other2", "crowd1", "crowd2", "crowd3"}));
  EXPECT_EQ(queue.InHand("crowd"), 3u);
  EXPECT_EQ(queue.Waiting(), 0u);
}

TEST(FairQueue, WhatIsUnderWayCountsUntilItIsDone) {
  Queue queue(10);
  queue.Push("busy", "busy1");
  ASSERT_EQ(queue.Pop()->second, "busy1");
  queue.Push("busy", "busy2");
  queue.Push("new", "new1");
  EXPECT_EQ(queue.Pop()->second, "new1");
  queue.Done("new");
  queue.Done("busy");
  queue.Push("new", "new2");
  // Both have one in hand now, and busy2 came first.
  EXPECT_EQ(TakeAll(queue), (std::vector<std::string>{"busy2", "new2"}));
  queue.Done("busy");
  queue.Done("new");
  EXPECT_EQ(queue.InHand("busy"), 0u);
  EXPECT_EQ(queue.InHand("new"), 0u);
}

// What a group holds outside the queue weighs as what it has under way, in the order and for room.
TEST(FairQueue, WhatIsHeldCountsUntilItIsDone) {
  Queue queue(2);
  queue.Hold("held");
  EXPECT_FALSE(queue.Push("held", "held1"));
  EXPECT_FALSE(queue.Push("other", "other1"));
  EXPECT_EQ(TakeAll(queue), (std::vector<std::string>{"other1", "held1"}));
  queue.Done("other");
  queue.Done("held");
  EXPECT_EQ(queue.InHand("held"), 1u);
  EXPECT_FALSE(queue.Push("held", "held2"));
  EXPECT_FALSE(queue.Push("other", "other2"));
  EXPECT_EQ(queue.Push("new", "new1"), "held2");
  queue.Done("held");
  EXPECT_EQ(queue.InHand("held"), 0u);
}

TEST(FairQueue, WhenFullTheGroupWithMostInHandGivesWay) {
  Queue queue(3);
  for (const char* item : {"crowd1", "crowd2", "crowd3"}) EXPECT_FALSE(queue.Push("crowd", item));
  // The crowd's newest makes room for a newcomer, but not for another of its own.
  EXPECT_EQ(queue.Push("bystander", "bystander1"), "crowd3");
  EXPECT_EQ(queue.Push("crowd", "crowd4"), "crowd4");
  // Two groups of two and one in hand: a third group's item takes the place of one of the pair.
  EXPECT_EQ(queue.Push("third", "third1"), "crowd2");
  // Now each has one: nobody has more than a newcomer of one of them would have.
  EXPECT_EQ(queue.Push("bystander", "bystander2"), "bystander2");
  EXPECT_EQ(queue.Waiting(), 3u);
  EXPECT_EQ(TakeAll(queue), (std::vector<std::string>{"crowd1", "bystander1", "third1"}));
}

TEST(HandlerPool, ABystanderIsServedBeforeACrowdAndTheCrowdIsRefusedForRoom) {
  std::binary_semaphore go(0);
  std::mutex mutex;
  std::vector<std::string> ran;
  std::vector<std::string> refused;
  const auto job = [&](std::string name) {
    return [&, name](HandlerPool::InHand&) {
      const std::scoped_lock lock(mutex);
      ran.push_back(name);
    };
  };
  const auto refusal = [&](std::string name) {
    return [&, name] {
      const std::scoped_lock lock(mutex);
      refused.push_back(name);
    };
  };
  {
    HandlerPool pool(1, 3);
    std::latch started(1);
    pool.Add("crowd", [&](HandlerPool::InHand&) { started.count_down(), go.acquire(); }, {});
    started.wait();
    for (const char* name : {"crowd1", "crowd2", "crowd3"}) pool.Add("crowd", job(name), refusal(name));
    pool.Add("bystander", job("bystander"), refusal("bystander"));
    {
      const std::scoped_lock lock(mutex);
      // Refused at once, on the thread that added, while the handler still sleeps.
      EXPECT_EQ(refused, std::vector<std::string>{"crowd3"});
    }
    go.release();
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"bystander", "crowd1", "crowd2"}));
}

// A place kept beyond its job, as a request whose answer is still on its way keeps it, counts for its group: the
// crowd with one so kept and one waiting goes after a bystander with one waiting, though the crowd's came first. One
// given back as its job ends counts no more, and the crowd's, first to come, goes first.
TEST(HandlerPool, APlaceKeptBeyondItsJobCountsAsInHand) {
  const struct {
    bool keeps;
    std::vector<std::string> ran;
  } cases[] = {
      {true, {"bystander", "crowd"}},
      {false, {"crowd", "bystander"}},
  };
  for (const auto& [keeps, expected] : cases) {
    std::binary_semaphore go(0);
    std::mutex mutex;
    std::vector<std::string> ran;
    HandlerPool::InHand kept;
    {
      HandlerPool pool(1, 8);
      pool.Add("crowd",
               [&, keeps](HandlerPool::InHand& place) {
                 if (keeps) kept = std::move(place);
               },
               {});
      std::latch started(1);
      pool.Add("other", [&](HandlerPool::InHand&) { started.count_down(), go.acquire(); }, {});
      started.wait();
      for (const char* group : {"crowd", "bystander"}) {
        pool.Add(group,
                 [&, group](HandlerPool::InHand&) {
                   const std::scoped_lock lock(mutex);
                   ran.emplace_back(group);
                 },
                 {});
      }
      go.release();
      while (true) {
        const std::scoped_lock lock(mutex);
        if (ran.size() == 2) break;
      }
      kept = {};
    }
    EXPECT_EQ(ran, expected) << (keeps ? "kept" : "given back at its end");
  }
}

}  // namespace
}  // namespace backend::test
