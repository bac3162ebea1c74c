/*
 * Checks the handler list of Event<int>: its order, which handlers count as equal, changes made
 * during a raise, owners that die, and copies. Handlers write names into the fixture's `heard`,
 * and Raise() fires the event and takes that list away, so an expectation sees what was heard
 * since the last take. A raise has to walk the list as it stood at its start, which is why several
 * cases change the event from inside a handler and then raise it again.
 */
#include "engine/base/event.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Object {
 public:
  // `heard` stays bound to the fixture's list, so names from listeners and from Say() land in one
  // sequence.
  Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
  void Hear(int) { heard.push_back(name); }

 private:
  std::string name;
  std::vector<std::string>& heard;
};

void Quiet(int) {}

// Each case runs on a short list and behind many other handlers, where compactions come at other moments.
class EventTest : public testing::TestWithParam<int> {
 protected:
  EventTest() {
    for (int filler = 0; filler < GetParam(); ++filler) event.Add([](int) {});
  }

  Event<int>::Token Say(const std::string& name) {
    // The closure copies `name`, because the argument may be a temporary that is gone before the
    // event is raised.
    return event.Add([this, name](int) { heard.push_back(name); });
  }
  std::vector<std::string> Raise() {
    event(0);
    return std::exchange(heard, {});
  }

  Event<int> event;
  std::vector<std::string> heard;
};

INSTANTIATE_TEST_SUITE_P(Lengths, EventTest, testing::Values(0, 40));

TEST_P(EventTest, HandlersRunInOrderAndRemoveTakesTheLatestEqualOne) {
  Listener a("a", heard);
  Listener b("b", heard);
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  const auto c = Say("c");
  EXPECT_THAT(Raise(), ElementsAre("a", "b", "a", "c"));

  // Equal handlers stand first and third. Taking the later one leaves a, b, c; taking the first
  // would give b, a, c.
  event.Remove(&a, &Listener::Hear);
  EXPECT_THAT(Raise(), ElementsAre("a", "b", "c"));
  event.Add(&a, &Listener::Hear);
  event.Remove(c);
  // The second removal finds no match and must change nothing.
  event.Remove(c);
  EXPECT_FALSE(event.Contains(c));
  EXPECT_TRUE(event.Contains(Event<int>::Token(&b, &Listener::Hear)));
  EXPECT_THAT(Raise(), ElementsAre("a", "b", "a"));

  // Plain functions are equal by their address, other callables only to their copies.
  event.Add(&Quiet);
  EXPECT_TRUE(event.Contains(&Quiet));
  EXPECT_FALSE(event.Contains([](int) {}));
  event.Remove(&Quiet);
  EXPECT_FALSE(event.Contains(&Quiet));
}

TEST_P(EventTest, ARaiseWalksTheListAsItWasWhenItBegan) {
  Event<int>::Token second;
  bool nested = false;
  event.Add([&](int) {
    heard.push_back("first");
    event.Remove(second);
    Say("added");
    // The nested raise starts from the changed list and is heard as first, added. The outer one
    // still holds `second`, though it was removed, and none of the new entries. `nested` stays
    // true, which ends the recursion and keeps the next raise flat.
    if (!std::exchange(nested, true)) event(0);
  });
  second = Say("second");
  EXPECT_THAT(Raise(), ElementsAre("first", "first", "added", "second"));
  EXPECT_THAT(Raise(), ElementsAre("first", "added", "added"));
}

TEST_P(EventTest, HandlersMayClearOrDestroyTheEventTheyRunIn) {
  auto owned = std::make_unique<Event<int>>();
  // Destroys the event in the middle of its raise; the handler behind this one must still run.
  owned->Add([&](int) { owned.reset(); });
  owned->Add([&](int) { heard.push_back("after the end"); });
  (*owned)(0);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("after the end"));

  event.Add([&](int) {
    // Clear() takes this handler and the fillers too, so the next raise meets nothing but `later`.
    event.Clear();
    Say("later");
  });
  Say("cleared");
  EXPECT_THAT(Raise(), ElementsAre("cleared"));
  EXPECT_THAT(Raise(), ElementsAre("later"));
}

TEST_P(EventTest, HandlersOfAnOwnerThatIsGoneDoNothing) {
  auto gone = std::make_unique<Listener>("gone", heard);
  event.Add(gone.get(), &Listener::Hear);
  const auto shared = Say("shared");
  // Equal to `shared`, but for an owner that goes: removing `shared` must take the live one.
  event.Add(Event<int>::Token(gone.get(), shared));
  gone.reset();
  EXPECT_THAT(Raise(), ElementsAre("shared"));
  event.Remove(shared);
  EXPECT_THAT(Raise(), IsEmpty());
  // Handlers of the dead owner do not count: without fillers the event is empty, though two of
  // them were never removed.
  EXPECT_EQ(event.IsEmpty(), GetParam() == 0);
}

TEST_P(EventTest, RemoveAllOfTakesEveryHandlerOfOneOwnerFromTheNextRaiseOn) {
  Listener a("a", heard);
  Listener b("b", heard);
  event.Add(&a, &Listener::Hear);
  event.Add(&a, [&](int) {
    heard.push_back("a's own");
    event.RemoveAllOf(&a);
  });
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  EXPECT_THAT(Raise(), ElementsAre("a", "a's own", "b", "a"));
  EXPECT_THAT(Raise(), ElementsAre("b"));
}

TEST_P(EventTest, ARemovedHandlerLetsGoOfWhatItHoldsOnceNoRaiseNeedsIt) {
  Listener owner("owner", heard);
  const auto held = std::make_shared<int>();
  event.Add(&owner, [held](int) {});
  event.Add([&](int) {
    event.RemoveAllOf(&owner);
    // One count is `held` itself, the other the handler's copy, which the running raise still
    // keeps. The exception must end that raise as well, or the count would stay at 2.
    EXPECT_EQ(held.use_count(), 2);
    throw std::runtime_error("broken");
  });
  EXPECT_THROW(event(0), std::runtime_error);
  EXPECT_EQ(held.use_count(), 1);

  event.Add(&owner, [held](int) {});
  event.RemoveAllOf(&owner);
  EXPECT_EQ(held.use_count(), 1);
}

TEST_P(EventTest, ACopyHasAListOfItsOwn) {
  const auto kept = Say("kept");
  const Event<int> copy = event;
  // The copy was taken before this removal and the addition below, so neither may reach it.
  event.Remove(kept);
  Say("new");
  copy(0);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("kept"));
  EXPECT_THAT(Raise(), ElementsAre("new"));
}

// Many removals and additions, as when troops change targets, against a plain list of names.
TEST_P(EventTest, ChurnKeepsTheOrderOfAPlainList) {
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int at = 0; at < 30; ++at) listeners.push_back(std::make_unique<Listener>(std::to_string(at), heard));
  std::vector<std::string> expected;
  std::mt19937 chance(7);
  for (int step = 0; step < 2'000; ++step) {
    const auto pick = std::uniform_int_distribution<std::size_t>(0, listeners.size() - 1)(chance);
    Listener& listener = *listeners[pick];
    const std::string name = std::to_string(pick);
    if (chance() % 2 == 0) {
      event.Add(&listener, &Listener::Hear);
      expected.push_back(name);
    } else {
      event.Remove(&listener, &Listener::Hear);
      const auto latest = std::find(expected.rbegin(), expected.rend(), name);
      // The base() of a reverse iterator lies one past its element, hence the extra step: in 3, 5,
      // 3 the latest 3 has index 2, latest.base() points at 3, and next(latest).base() at 2 again.
      // Without a match the event must have ignored the removal too.
      if (latest != expected.rend()) expected.erase(std::next(latest).base());
    }
    if (step % 100 == 0) ASSERT_EQ(Raise(), expected) << "at step " << step;
  }
  // The loop compares for the last time at step 1900; this covers the 99 steps after it.
  EXPECT_EQ(Raise(), expected);
}

}  // namespace
}  // namespace engine
