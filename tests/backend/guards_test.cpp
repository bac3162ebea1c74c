#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/base/guard.h"
#include "backend/front/waiting_room.h"

namespace backend::test {
namespace {

// Names what it gave back, in order.
class Counted {
 public:
  Counted(std::vector<std::string>& givenBack, std::string name) : givenBack(&givenBack), name(std::move(name)) {}

 private:
  friend class Guard<Counted>;
  void GiveBack() { givenBack->push_back(name); }

  std::vector<std::string>* givenBack;
  std::string name;
};

TEST(Guard, WhatItHoldsIsGivenBackOnceHoweverItIsMoved) {
  std::vector<std::string> givenBack;
  {
    Guard<Counted> first(Counted(givenBack, "first"));
    Guard<Counted> moved(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_TRUE(moved);
    EXPECT_TRUE(givenBack.empty());
    // Over a live one, which is given back; over itself, which keeps it.
    moved = Guard<Counted>(Counted(givenBack, "second"));
    EXPECT_EQ(givenBack, std::vector<std::string>{"first"});
    auto& alias = moved;
    moved = std::move(alias);
    EXPECT_TRUE(moved);
    // Emptied: given back at once.
    Guard<Counted> third(Counted(givenBack, "third"));
    third = {};
    EXPECT_EQ(givenBack, (std::vector<std::string>{"first", "third"}));
    // Handed out, it is the caller's to give back.
    Guard<Counted> fourth(Counted(givenBack, "fourth"));
    EXPECT_TRUE(fourth.Release());
    EXPECT_FALSE(fourth);
  }
  EXPECT_EQ(givenBack, (std::vector<std::string>{"first", "third", "second"}));
}

// A group has 16 seats. A connection takes a seat in place of the one it had, again and again, as a kept connection
// does from one request to the next: the seat it had is given back each time, and the group keeps all 16.
TEST(WaitingRoom, ASeatTakenInPlaceOfAnotherGivesTheOtherBack) {
  WaitingRoom room(16);
  WaitingRoom::Seat seat = room.Enter("group");
  for (int n = 0; n < 32; ++n) {
    seat = room.Enter("group");
    ASSERT_TRUE(seat) << n;
    seat = {};
    seat = room.Enter("group");
    ASSERT_TRUE(seat) << n;
  }
  seat = {};
  std::vector<WaitingRoom::Seat> seats;
  for (int n = 0; n < 16; ++n) {
    seats.push_back(room.Enter("group"));
    EXPECT_TRUE(seats.back()) << n;
  }
  EXPECT_FALSE(room.Enter("group"));
  EXPECT_TRUE(room.Enter("other"));
  seats.pop_back();
  EXPECT_TRUE(room.Enter("group"));
}

}  // namespace
}  // namespace backend::test
