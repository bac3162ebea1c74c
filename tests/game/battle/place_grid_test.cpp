/*
 * Checks the grid against a plain scan of the same list: both must name the same index for the
 * nearest accepted place, even where several places tie. A grid is filled by Index and then asked
 * by Nearest, which gives -1 when there is nothing to name. The random places come from a fixed
 * seed, so each failure can be repeated.
 */
#include "game/battle/troops/place_grid.h"

#include <random>

#include "gtest/gtest.h"

namespace brontel {
namespace {

// What the grid must agree with: the first of the least distance among those accepted.
template <class Accepts>
int ScanForNearest(std::span<const Vec2> places, Vec2 from, Accepts accepts) {
  int best = -1;
  float least = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(places); ++i) {
    const Vec2 away = from - places[i];
    const float value = glm::dot(away, away);
    // The distance is compared before accepts is called, so the predicate sees only places that
    // would beat the best so far.
    if (value >= least || !accepts(i)) continue;
    least = value;
    best = i;
  }
  return best;
}

// Places on a lattice of half metres, so that many lie equally far from a point, and some on the same spot.
std::vector<Vec2> Crowd(int count, Vec2 low, Vec2 high, std::mt19937& draws) {
  // The bounds are doubled and the draws halved: low.x = -13 gives whole numbers from -26 up and
  // places from -13 in steps of 0.5. Halves are exact in a float, so equal distances compare as
  // equal.
  std::uniform_int_distribution<int> xs(static_cast<int>(low.x * 2), static_cast<int>(high.x * 2));
  std::uniform_int_distribution<int> ys(static_cast<int>(low.y * 2), static_cast<int>(high.y * 2));
  std::vector<Vec2> places;
  for (int i = 0; i < count; ++i)
    places.emplace_back(static_cast<float>(xs(draws)) / 2, static_cast<float>(ys(draws)) / 2);
  return places;
}

TEST(PlaceGridTest, FindsWhatAScanOfTheWholeListFinds) {
  std::mt19937 draws(7);
  struct Case {
    const char* what;
    std::vector<Vec2> places;
    int refusedEvery;  // 0 for none.
  };
  std::vector<Case> cases = {
      {"a crowd", Crowd(500, {-13, -20}, {13, 20}, draws), 0},
      {"a crowd, most refused", Crowd(500, {-13, -20}, {13, 20}, draws), 7},
      {"a dense knot", Crowd(300, {-1, -1}, {1, 1}, draws), 3},
      {"a line far off", Crowd(40, {-13, 30}, {13, 30}, draws), 2},
      {"an army ahead, most refused", Crowd(500, {-13, 12}, {13, 40}, draws), 9},
      {"one", {{3, 4}}, 0},
  };
  Case stray{"a crowd and one stray", Crowd(200, {-5, -5}, {5, 5}, draws), 0};
  stray.places.emplace_back(9000, -7000);
  cases.push_back(std::move(stray));

  std::uniform_real_distribution<float> at(-30, 30);
  for (const Case& fixture : cases) {
    PlaceGrid grid(2);
    ASSERT_TRUE(grid.Index(fixture.places));
    const auto accepts = [&](int index) { return fixture.refusedEvery == 0 || index % fixture.refusedEvery == 0; };
    std::vector<Vec2> froms = {{0, 0}, {0.25f, 0.25f}, {500, 500}, {-1e6f, 3}, fixture.places.front()};
    // Quarters put some starts midway between lattice points, where ties are common: 0.25 is as
    // far from 0 as from 0.5.
    for (int i = 0; i < 300; ++i) froms.emplace_back(std::round(at(draws) * 4) / 4, std::round(at(draws) * 4) / 4);
    for (const Vec2& from : froms) {
      ASSERT_EQ(grid.Nearest(from, accepts), ScanForNearest(fixture.places, from, accepts))
          << fixture.what << " from " << from.x << ", " << from.y;
    }
  }
}

TEST(PlaceGridTest, GivesNoneWhenNothingIsAccepted) {
  PlaceGrid grid(2);
  ASSERT_TRUE(grid.Index({}));
  EXPECT_EQ(grid.Nearest({0, 0}, [](int) { return true; }), -1);
  const std::vector<Vec2> places = {{1, 1}, {2, 2}};
  ASSERT_TRUE(grid.Index(places));
  EXPECT_EQ(grid.Nearest({0, 0}, [](int) { return false; }), -1);
  // A NaN coordinate makes Index fail, and afterwards the grid offers neither the good place
  // beside it nor those indexed before.
  const std::vector<Vec2> broken = {{1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  EXPECT_FALSE(grid.Index(broken));
  EXPECT_EQ(grid.Nearest({0, 0}, [](int) { return true; }), -1);
}

}  // namespace
}  // namespace brontel
