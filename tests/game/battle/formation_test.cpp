/*
 * Drives the user's troops through the troop holder and checks how the formation arranges them in
 * its ten rows. Additions and merges go in through the holder; the results are read back from the
 * round's formation as a short string, as node positions, or as a comparison with the holder's own
 * list. The exact strings pin the order and size of the rows, while the random run at the end
 * checks just that the rows and the army hold the same troops.
 */
#include "game/battle/field_test.h"

namespace brontel {
namespace {

using testing::ElementsAre;
using enum TroopClass;

class FormationTest : public FieldTest {
 protected:
  static const auto& Rows() { return Round().GetFormation(kUserSide).Rows(); }
  static void Add(TroopClass troopClass, int count) { Holder().AddTroops(troopClass, 1, kUserSide, count); }
  static std::size_t Count(TroopClass troopClass, int level) {
    return Holder().GetTroopsWithType(kUserSide, troopClass, level).size();
  }

  // From the back: "..K7K6......" is seven knights in row 2 and six in row 3.
  static std::string Picture() {
    // The letter comes from the first troop of a row alone, so a mixed row looks like a row of
    // that one class.
    std::string picture;
    for (const auto& row : Rows()) {
      picture += row.IsEmpty() ? "." : fmt::format("{}{}", EnumName(row.troops[0]->troopClass)[0], row.Count());
    }
    return picture;
  }

  // Sorted node ids are compared with their repeats kept, so a troop that is missing from the rows
  // and one that stands in two of them both make the lists differ.
  static void ExpectEveryTroopInOneRow() {
    std::vector<int> standing;
    for (const auto& row : Rows()) {
      EXPECT_EQ(row.IsEmpty(), row.priority == TroopFormation::kFree) << Picture();
      for (const Ref<Troop>& troop : row.troops) standing.push_back(troop->GetNode().Id());
    }
    std::vector<int> army;
    for (const Ref<Troop>& troop : Holder().GetExistingTroops(kUserSide)) army.push_back(troop->GetNode().Id());
    std::ranges::sort(standing);
    std::ranges::sort(army);
    EXPECT_EQ(standing, army);
  }
};

TEST_F(FormationTest, RowsOpenInOrderOfPriorityAndCloseAgain) {
  Add(GOOSE, 13);
  EXPECT_EQ(Picture(), "..G7G6......");
  Add(KNIGHT, 3);
  EXPECT_EQ(Picture(), ".G7G6K3......");
  Add(CUPID, 4);
  EXPECT_EQ(Picture(), ".C4G7G6K3.....");
  // Three geese make one: 13 leave four of level 2 and one of level 1. Those five fit in one row,
  // and the cupids behind move up to close the gap.
  Holder().MergeTroop(GOOSE, 1, kUserSide);
  EXPECT_EQ(Picture(), "..C4G5K3.....");
}

TEST_F(FormationTest, TroopsGlideToCentredSlotsAndGrowToFullSize) {
  Add(KNIGHT, 3);
  Run(2.2);
  const float width = Round().GetFormation(kUserSide).cellWidth;
  // Slots fill from the middle outwards: the first troop at 0, the second one cell to the right,
  // the third one cell to the left.
  for (int slot = 0; const float cells : {0.0f, 1.0f, -1.0f}) {
    const Node& node = Rows()[2].troops[slot++]->GetNode();
    EXPECT_NEAR(node.Position().x, cells * width, 0.1 * width);
    EXPECT_EQ(glm::abs(node.Scale()), Vec2(1));
  }
}

TEST_F(FormationTest, CardsDoubleUpgradeAndMergeAGroup) {
  Add(KNIGHT, 7);
  Holder().MergeTroop(KNIGHT, 1, kUserSide);
  EXPECT_THAT((std::array{Count(KNIGHT, 1), Count(KNIGHT, 2)}), ElementsAre(1, 2));
  EXPECT_FALSE(Holder().CanSpawn(kUserSide, KNIGHT, 1, CardConfig::CardType::MERGE));
  EXPECT_TRUE(Holder().CanSpawn(kUserSide, KNIGHT, 2, CardConfig::CardType::MERGE));
  // Doubling turns two knights of level 2 into four and the upgrade adds a fifth. Level 2 merges
  // in pairs, unlike level 1 with its threes, so five leave two of level 3 and one of level 2.
  Holder().DoubleTroop(KNIGHT, 2, kUserSide);
  Holder().UpgradeTroop(KNIGHT, 1, kUserSide);
  Holder().MergeTroop(KNIGHT, 2, kUserSide);
  EXPECT_THAT((std::array{Count(KNIGHT, 1), Count(KNIGHT, 2), Count(KNIGHT, 3)}), ElementsAre(0, 1, 2));
  ExpectEveryTroopInOneRow();
}

TEST_F(FormationTest, ABandThatMergesHaveMovedForwardsGrowsBackwards) {
  Add(GOOSE, 39);
  Holder().MergeTroop(GOOSE, 1, kUserSide);
  EXPECT_EQ(Picture(), "...G7G6.....");
  // Row 2 is free and takes the next; from there on the band is one piece again.
  Add(GOOSE, 112);
  // 13 geese and 112 more are 125, which is five times 12 + 13 and leaves no row free.
  EXPECT_EQ(Picture(), "G12G13G12G13G12G13G12G13G12G13");

  // A class without a row stands among strangers, and is found there.
  Add(SLIME, 3);
  Holder().MergeTroop(SLIME, 1, kUserSide);
  EXPECT_EQ(Count(SLIME, 2), 1);
  ExpectEveryTroopInOneRow();
}

TEST_F(FormationTest, NoOrderOfCardsLosesATroop) {
  RandomSource random(5);
  for (int match = 0; match < 12; ++match) {
    for (int pick = 0; pick < 24; ++pick) {
      // The range of classes widens over four matches and then starts again. Merges may name a
      // class or level that has no troops, and the rows must still match the army after that.
      const auto troopClass = static_cast<TroopClass>(random.Int(0, 1 + match % 4));
      if (random.Int(0, 5) < 2) {
        Holder().MergeTroop(troopClass, random.Int(1, 3), kUserSide);
      } else {
        Add(troopClass, random.Int(1, 22));
      }
      ExpectEveryTroopInOneRow();
    }
    Holder().ClearTroops();
    Run(1.1);
  }
}

}  // namespace
}  // namespace brontel
