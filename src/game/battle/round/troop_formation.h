#pragma once

#include <limits>
#include <vector>

#include "game/battle/round/troop_list.h"

namespace brontel {

// The rows in which one side stands before a battle round. Row 0 is the back. The rows in use form a band, ordered by
// their troops' priority, and the rows of one priority are a group.
class TroopFormation : public Component {
 public:
  static constexpr int kFree = std::numeric_limits<int>::min();

  struct RowContainer {
    bool IsEmpty() const { return troops.empty(); }
    int Count() const { return static_cast<int>(troops.size()); }
    int FreeSlots() const { return capacity - Count(); }

    // The slots, from the middle outwards, of a row with an odd and with an even number of them.
    std::vector<Vec2> oddPositions;
    std::vector<Vec2> evenPositions;
    TroopList troops;  // By slot.
    int capacity = 0;
    int priority = kFree;
  };

  void Init();
  // These three change the rows; StartMoveToCorrectPosition then shows the change.
  void Spawn(Troop& troop);
  void Despawn(Troop& troop);
  void Swap(Troop& troopIn, Troop& troopOut);
  // Pops the new troops into view, and glides all to their slots.
  void StartMoveToCorrectPosition();
  void ResetAll();

  const std::vector<RowContainer>& Rows() const { return rowContainers; }

  int column = 12;  // Odd rows hold one more.
  int row = 10;
  float cellHeight = 1.8f;
  float cellWidth = 2.05f;
  float minY = 0;
  // Row 0 is the top one on the screen.
  bool reversedIndex = false;

 private:
  using Group = std::vector<int>;  // Row indices, rising.

  Group GroupOf(int priority) const;
  int RowOf(const Troop& troop) const;
  int UsedRowCount() const;

  void AddToRow(Troop& troop, int rowIndex, int indexInRow);
  void AddToRow(Troop& troop, int rowIndex);
  void AddToGroup(Troop& troop);
  void AddToFullFormation(Troop& troop);
  void NewRow(Troop& troop);
  int FindSuitableRowIndex(int priority, bool isGrowUp) const;
  int OpenRow(int priority);
  void Restructure(const Group& rows);
  void RestructureGroupGrow(int startRow, bool isGrowUp);
  void RestructureGroupShrink(int gap, bool isShrinkUp);
  void RemoveFromRow(Troop& troop, int rowIndex);
  void RemoveRow(Group rows, int dropped);
  void ShiftRows(int highest, int lowest, int newHighest);
  int LowestOfRun(int rowIndex) const;
  int HighestUsedRow() const;
  TroopList TakeTroops(const Group& rows);
  void StartShowTroop();

  std::vector<RowContainer> rowContainers;

  FIELDS(TroopFormation, (Component), column, row, cellHeight, cellWidth, minY, reversedIndex)
};

}  // namespace brontel
