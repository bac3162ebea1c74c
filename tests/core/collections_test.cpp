/*
 * Checks the list, array and dictionary helpers against small hand-made inputs. Tests that draw at
 * random construct an engine World first and collect the results of many draws in a set, so they
 * compare what can come out and not one lucky value. The other tests call the helpers in sequence
 * on one container, and each expectation there depends on what the calls before it left behind.
 * Where nothing fits, many of the helpers give a default value, which is why 0 appears so often as
 * an expected result.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/collections/array_ext.h"
#include "core/collections/dictionary_ext.h"
#include "core/collections/list_ext.h"
#include "engine/world.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Ints = std::vector<int>;

struct Card {
  char name = 0;
  float cost = 0;
};

std::string Names(const std::vector<Card>& cards) {
  const std::vector<char> names = ListExt::Map(cards, &Card::name);
  return {names.begin(), names.end()};
}

template <class Draw>
std::set<int> Outcomes(Draw draw) {
  std::set<int> seen;
  // With six equally likely results, 100 draws miss one of them about seven times in a hundred
  // million runs.
  for (int i = 0; i < 100; ++i) seen.insert(draw());
  return seen;
}

TEST(ListExt, RandomAvoidsExceptionsAndNeverHangs) {
  engine::World world;
  const struct {
    Ints list, excepts;
    std::set<int> outcomes;
  } cases[] = {{{}, {}, {0}},         {{1}, {2, 1}, {1}},       {{1}, {1}, {0}},         {{1, 2}, {}, {1, 2}},
               {{1, 2}, {3, 4}, {0}}, {{1, 1, 2}, {1, 2}, {0}}, {{1, 2, 3}, {2}, {1, 3}}};
  for (const auto& c : cases) EXPECT_EQ(Outcomes([&] { return ListExt::Random(c.list, c.excepts); }), c.outcomes);

  // The array form passes over default values, so 0 is not drawn here.
  EXPECT_THAT(Outcomes([] { return ArrayExt::Random(std::array{0, 4, 5}); }), ElementsAre(4, 5));
  EXPECT_EQ(ArrayExt::Random(std::array{7}, 7), 7);
  EXPECT_EQ(ArrayExt::Random(std::array{7, 7}, 7), 0);
}

TEST(ListExt, DrawsWithoutPuttingBack) {
  engine::World world;
  EXPECT_THAT(ListExt::RandomMany(Ints{1, 2, 3, 4}, 5, {2}), ElementsAre(1, 3, 4));
  // Two draws become one number, 1 then 3 giving 13. No 11, 22 or 33 may appear, since a drawn
  // item is not put back.
  const auto drawTwo = [] {
    const Ints drawn = ListExt::RandomMany(Ints{1, 2, 3}, 2);
    return drawn.at(0) * 10 + drawn.at(1);
  };
  EXPECT_THAT(Outcomes(drawTwo), ElementsAre(12, 13, 21, 23, 31, 32));
  const auto shuffleAndPop = [] {
    Ints list = {1, 2, 3};
    ListExt::Shuffle(list);
    const int popped = ListExt::PopRandom(list);
    return popped * 100 + list.at(0) * 10 + list.at(1);
  };
  EXPECT_THAT(Outcomes(shuffleAndPop), ElementsAre(123, 132, 213, 231, 312, 321));
}

TEST(ListExt, TakesOutAtThePositionAndNotTheFirstEqual) {
  Ints list = {1, 2, 0, 1};
  EXPECT_EQ(ListExt::Pop(list), 1);
  EXPECT_EQ(ListExt::Remove(list, [](int n) { return n > 5; }), 0);
  EXPECT_THAT(list, ElementsAre(1, 2, 0));
  // Unshift makes the list {2, 1, 2, 0} and hands on that same list, so both 2s leave it and {1,
  // 0} remains.
  EXPECT_EQ(ListExt::RemoveAll(ListExt::Unshift(list, 2), Ints{2}), 2);
  EXPECT_EQ(ListExt::Shift(list), 1);
  EXPECT_THAT(ListExt::RemoveAll(list, [](int n) { return n == 0; }), ElementsAre(0));
  // The list is empty by now. RemoveLast answers with 0, while the three functions below throw.
  EXPECT_EQ(ListExt::RemoveLast(list), 0);
  for (const auto take : {ListExt::Pop<int>, ListExt::Shift<int>, ListExt::PopRandom<int>}) {
    EXPECT_THAT([&] { take(list); }, testing::ThrowsMessage<std::out_of_range>(testing::StrEq("List is empty!")));
  }
}

TEST(ListExt, FillsReplacesAndWalks) {
  Ints list = {9};
  ListExt::Fill(list, 3, [next = 0]() mutable { return ++next; });
  // Positions -1 and 3 lie outside the three items and change nothing, so {1, 2, 3} becomes {1, 7,
  // 3}.
  for (const int index : {-1, 1, 3}) ListExt::Replace(list, 7, index);
  ListExt::ForEach(list, [](int& n, int position) { n += 10 * position; });
  EXPECT_THAT(list, ElementsAre(1, 17, 23));
  EXPECT_THAT(ListExt::FindAll(list, [](int n) { return n > 0; }, 2), ElementsAre(1, 17));
  ListExt::Fill(list, -1, 5);
  EXPECT_THAT(list, IsEmpty());
}

TEST(ListExt, Neighbours) {
  using ListExt::Next, ListExt::Prev;
  const Ints list = {1, 2, 3};
  // An absent value counts as standing before the first item: Next gives 1 for 9, but Prev below
  // gives 0 even when it may wrap.
  EXPECT_THAT((Ints{Next(list, 1), Next(list, 3), Next(list, 3, true), Next(list, 9), Next(Ints{}, 1, true)}),
              ElementsAre(2, 0, 1, 1, 0));
  EXPECT_THAT((Ints{Prev(list, 2), Prev(list, 1), Prev(list, 1, true), Prev(list, 9, true)}), ElementsAre(1, 0, 3, 0));
  const auto tens = [](int n) { return 10 * n; };
  // With a key function the result is a key too, and wrapping is the default. Without wrapping,
  // the last key stays.
  EXPECT_THAT((Ints{Next(list, 30, tens), Next(list, 30, tens, false), Next(list, 9, tens)}), ElementsAre(10, 30, 10));
}

TEST(ListExt, ExtremesAndSortsKeepTheFirstOfEqualsAndPassOverNaN) {
  std::vector<Card> cards = {{'n', NAN}, {'a', -3}, {'b', -1}, {'c', -3}, {'d', -1}};
  EXPECT_EQ(ListExt::MinBy(cards, &Card::cost).name, 'a');
  EXPECT_EQ(ListExt::MaxBy(cards, &Card::cost).name, 'b');
  // The third argument is a limit to be beaten. No cost is below -3, so an empty card comes back
  // and not 'b'.
  EXPECT_EQ(ListExt::MinBy(cards, &Card::cost, -3).name, 0);
  ListExt::SortAsc(cards, &Card::cost);
  EXPECT_EQ(Names(cards), "acbdn");
  ListExt::SortDesc(cards, &Card::cost);
  EXPECT_EQ(Names(cards), "bdacn");
}

TEST(ListExt, SubList) {
  const Ints list = {1, 2, 3, 4};
  EXPECT_THAT(ListExt::SubList(list, 2), ElementsAre(3, 4));
  EXPECT_THAT(ListExt::SubList(list, 2, 3, true), ElementsAre(3, 4, 1));
  // Wrapping stops after one full round, so asking for nine items gives four.
  EXPECT_THAT(ListExt::SubList(list, 2, 9, true), ElementsAre(3, 4, 1, 2));
  EXPECT_THAT(ListExt::SubList(list, 4, 1, true), IsEmpty());
  EXPECT_THAT(ListExt::SubList(list, -1), IsEmpty());
}

TEST(ListExt, MapsKeepTheOrderOfFirstAppearance) {
  const Ints list = {21, 10, 22};
  const auto tens = [](int n) { return n / 10; };
  // 21 and 22 share the key 2: the later value wins but keeps the place of the first.
  EXPECT_THAT(ListExt::ToMap(list, tens), ElementsAre(Pair(2, 22), Pair(1, 10)));
  EXPECT_THAT(ListExt::ToListMap(list, tens, std::negate()), ElementsAre(Pair(2, Ints{-21, -22}), Pair(1, Ints{-10})));
  EXPECT_THAT(ListExt::ToMapCount(list, tens), ElementsAre(Pair(2, 2), Pair(1, 1)));
}

TEST(DictionaryExt, CreatesOnceAndConverts) {
  engine::OrderedMap<int, int> map;
  EXPECT_ANY_THROW(DictionaryExt::GetOrCreate(map, 9, []() -> int { throw std::runtime_error("no"); }));
  int& first = DictionaryExt::GetOrCreate(map, 1, [](int key) { return key * 10; });
  for (int key = 1; key < 4; ++key) DictionaryExt::GetOrCreate(map, key, [&] { return key; });
  // The reference must survive the insertion of keys 2 and 3. Key 1 was not created again, so its
  // 10 becomes 11.
  ++first;
  EXPECT_THAT(DictionaryExt::Filter(map, [](int key) { return key != 2; }), ElementsAre(Pair(1, 11), Pair(3, 3)));
  EXPECT_THAT(DictionaryExt::Convert(
                  map, [](int key) { return key % 2; }, std::negate()),
              ElementsAre(Pair(1, -3), Pair(0, -2)));
}

}  // namespace
}  // namespace korvel
