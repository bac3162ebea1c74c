/*
 * Sorts one side's troops into rows by priority, with the higher numbers further forward. Spawn
 * and Despawn choose a row, open or close a gap through ShiftRows, and let Restructure even out
 * the group. They work on the rows' lists, so StartMoveToCorrectPosition has to follow before the
 * troops stand in their final slots. Init must run before anything else, as it builds the rows and
 * their slots.
 */
#include "game/battle/round/troop_formation.h"

#include "core/collections/list_ext.h"
#include "engine/tween/tweens.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/troops/troop.h"
#include "game/model/config/game_config.h"
#include "game/model/sound/sound_manager.h"

namespace brontel {
namespace {

// Rows 0 and 1 stay free behind the first troop, so that the band can also grow backwards.
constexpr int kFirstRow = 2;
// With fewer rows in use, a gap is closed from behind; else from the front.
constexpr int kShrinkUpBelow = 6;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 1;
constexpr float kPopStagger = 0.05f;
constexpr float kPopSoundStagger = 0.075f;

bool IsOdd(int number) { return number % 2 != 0; }

// Troops beyond the last slot take the row's two ends in turn.
Vec2 SlotPoint(const std::vector<Vec2>& slots, int slot) {
  // The slots run from the middle outwards, so the last two are the ends. With 13 slots, troop 13
  // takes slot 12, troop 14 slot 11 and troop 15 slot 12 again.
  const int count = static_cast<int>(slots.size());
  return slots.at(slot < count ? slot : std::max(0, count - 1 - (slot - count) % 2));
}

// The zero scale is also the mark by which StartShowTroop knows a troop that still has to pop into
// view.
void Shrink(Troop& troop) {
  troop.SetScale(0);
  troop.HideCollider();
}

}  // namespace

void TroopFormation::Init() {
  rowContainers.assign(row, {});
  const int half = column / 2;
  for (int index = 0; index < row; ++index) {
    RowContainer& container = rowContainers[index];
    const float y = minY + cellHeight * static_cast<float>(reversedIndex ? row - 1 - index : index);
    const auto at = [&](float cells) { return Vec2(cells * cellWidth, y); };
    container.capacity = column + index % 2;
    // With 12 columns the even slots lie at -0.5, 0.5, -1.5, 1.5 and so on to 5.5 cells, and the
    // odd ones at 0, 1, -1, 2 and so on to 6. The odd row still lacks its left end at -6, which is
    // added after the loop.
    for (float k = 0; k < static_cast<float>(half); ++k) {
      container.evenPositions.insert(container.evenPositions.end(), {at(-k - 0.5f), at(k + 0.5f)});
      container.oddPositions.insert(container.oddPositions.end(), {at(-k), at(k + 1)});
    }
    container.oddPositions.push_back(at(static_cast<float>(-half)));
  }
}

void TroopFormation::ResetAll() {
  for (RowContainer& container : rowContainers) {
    container.troops.clear();
    container.priority = kFree;
  }
}

TroopFormation::Group TroopFormation::GroupOf(int priority) const {
  Group rows;
  for (int index = 0; index < row; ++index) {
    if (rowContainers[index].priority == priority) rows.push_back(index);
  }
  return rows;
}

int TroopFormation::RowOf(const Troop& troop) const {
  return ListExt::IndexOf(
      rowContainers, [&troop](const RowContainer& container) { return ListExt::Contains(container.troops, &troop); });
}

int TroopFormation::UsedRowCount() const {
  return row - static_cast<int>(std::ranges::count_if(rowContainers, &RowContainer::IsEmpty));
}

int TroopFormation::HighestUsedRow() const {
  int index = row - 1;
  while (index >= 0 && rowContainers[index].IsEmpty()) --index;
  return index;
}

// The lowest row from which all up to this one are in use; the one above it, if it is free itself.
int TroopFormation::LowestOfRun(int rowIndex) const {
  while (rowIndex >= 0 && !rowContainers[rowIndex].IsEmpty()) --rowIndex;
  return rowIndex + 1;
}

void TroopFormation::AddToRow(Troop& troop, int rowIndex, int indexInRow) {
  RowContainer& container = rowContainers.at(rowIndex);
  const auto& slots = IsOdd(rowIndex) ? container.oddPositions : container.evenPositions;
  // A row may hold more troops than slots; those beyond the last one share its point until
  // SlotPoint spreads them over the two ends.
  troop.position = slots.at(std::min<std::size_t>(slots.size() - 1, indexInRow));
  troop.GetNode().SetPosition(troop.position);
  container.troops.emplace(container.troops.begin() + indexInRow, troop);
  // Only a free row takes on the troop's priority, so a stranger doesn't change the group that the
  // row belongs to.
  if (container.priority == kFree) container.priority = troop.priority;
}

void TroopFormation::AddToRow(Troop& troop, int rowIndex) {
  AddToRow(troop, rowIndex, rowContainers[rowIndex].Count());
}

// Tries the cheapest change first: the empty starting row, then a group with room, and a new row
// last. The check for a full formation comes before the group, because no row can be opened once
// all are in use.
void TroopFormation::Spawn(Troop& troop) {
  Shrink(troop);
  const auto hasRoom = [this](int index) { return rowContainers[index].FreeSlots() > 0; };
  if (rowContainers.at(kFirstRow).IsEmpty()) {
    AddToRow(troop, kFirstRow);
  } else if (UsedRowCount() == row) {
    AddToFullFormation(troop);
  } else if (std::ranges::any_of(GroupOf(troop.priority), hasRoom)) {
    AddToGroup(troop);
  } else {
    NewRow(troop);
  }
}

void TroopFormation::AddToGroup(Troop& troop) {
  const Group group = GroupOf(troop.priority);
  // The rearmost row may go over its capacity here for a moment; Restructure then spreads the
  // group.
  AddToRow(troop, group.front());
  Restructure(group);
}

// A troop without a group joins the back row as a stranger.
void TroopFormation::AddToFullFormation(Troop& troop) {
  const Group group = GroupOf(troop.priority);
  if (group.empty()) return AddToRow(troop, 0);
  const int emptiest = ListExt::MaxBy(group, [this](int index) { return rowContainers[index].FreeSlots(); });
  // When the whole group is full, its rearmost row takes the troop beyond its capacity.
  AddToRow(troop, rowContainers[emptiest].FreeSlots() > 0 ? emptiest : group.front());
}

void TroopFormation::NewRow(Troop& troop) {
  // The row needs its priority before AddToGroup runs, which finds the group by that number.
  rowContainers[OpenRow(troop.priority)].priority = troop.priority;
  AddToGroup(troop);
}

// Frees the row in which this priority belongs. The band grows forwards and backwards in turn until it has reached
// row 0, but merges move it forwards, so either end may be in the way.
int TroopFormation::OpenRow(int priority) {
  const int used = UsedRowCount();
  // From row 2 the band takes in rows 3, 1, 4 and 0 in turn, and from five used rows on it grows
  // forwards, as long as nothing is in the way.
  const bool prefersUp = IsOdd(used) || used > 2 * kFirstRow;
  if (!prefersUp || !rowContainers.back().IsEmpty()) {
    const int opened = FindSuitableRowIndex(priority, false);
    // A free row yields its own index plus one, and a used row the bottom of its run. Zero
    // therefore means that the rows down to 0 are taken and can't move back.
    if (LowestOfRun(opened) > 0) {
      RestructureGroupGrow(opened, false);
      return opened;
    }
    // Packs the band onto rows 0 to used - 1, which frees the front row. Spawn calls NewRow only
    // while fewer than all rows are in use, so there is room.
    ShiftRows(row - 1, 0, used - 1);
  }
  const int opened = FindSuitableRowIndex(priority, true);
  RestructureGroupGrow(opened, true);
  return opened;
}

// Frees the row, by moving it and those beyond it on by one.
void TroopFormation::RestructureGroupGrow(int startRow, bool isGrowUp) {
  if (rowContainers[startRow].IsEmpty()) return;
  if (isGrowUp) {
    // To free row 3 with row 4 as the highest in use, rows 3 and 4 move to 4 and 5.
    ShiftRows(row - 1, startRow, HighestUsedRow() + 1);
  } else {
    ShiftRows(startRow, LowestOfRun(startRow), startRow - 1);
  }
}

// Growing forwards gives the row in front of the last one whose priority isn't higher; growing
// backwards gives the row behind the first one whose priority isn't lower. With priorities 1, 1, 3
// in rows 2 to 4, a new 2 gets row 4 forwards, or row 3 backwards. Either may be in use, and
// RestructureGroupGrow then frees it.
int TroopFormation::FindSuitableRowIndex(int priority, bool isGrowUp) const {
  if (isGrowUp) {
    int index = HighestUsedRow();
    while (index >= 0 && rowContainers[index].priority > priority) --index;
    return index + 1;
  }
  int index = ListExt::IndexOf(rowContainers, std::not_fn(&RowContainer::IsEmpty));
  while (index < row && !rowContainers[index].IsEmpty() && rowContainers[index].priority < priority) ++index;
  return std::max(index - 1, 0);
}

TroopList TroopFormation::TakeTroops(const Group& rows) {
  TroopList troops;
  // Goes from the front row to the back. Restructure deals the troops out in the same direction,
  // so their order holds.
  for (auto index = rows.rbegin(); index != rows.rend(); ++index) {
    std::ranges::move(std::exchange(rowContainers[*index].troops, {}), std::back_inserter(troops));
  }
  return troops;
}

// Fills the middle rows of a group, and shares the rest between its first and its last.
void TroopFormation::Restructure(const Group& rows) {
  if (rows.size() < 2) return;
  const TroopList troops = TakeTroops(rows);
  std::vector<int> shares = ListExt::Map(rows, [this](int index) { return rowContainers[index].capacity; });
  // Thirty troops over capacities 12, 13 and 12 leave a rest of 17 after the middle row: the first
  // row gets 9 and the last 8.
  const int rest = static_cast<int>(troops.size()) - std::accumulate(shares.begin() + 1, shares.end() - 1, 0);
  shares.front() = std::min(shares.front(), (rest + 1) / 2);
  shares.back() = rest - shares.front();

  auto next = troops.begin();
  for (std::size_t i = rows.size(); i-- > 0;) {
    // The rest falls below zero when the middle rows could hold more than there are; the clamp
    // turns such shares into empty rows and stops at the end of the list.
    const auto end = next + std::clamp<std::ptrdiff_t>(shares[i], 0, troops.end() - next);
    rowContainers[rows[i]].troops.assign(std::exchange(next, end), end);
  }
}

// Lifts the rows in use from `highest` down to `lowest`, and puts them back without gaps from `newHighest` down.
// Neighbouring rows differ in capacity, so each group is shared out anew.
void TroopFormation::ShiftRows(int highest, int lowest, int newHighest) {
  struct Block {
    int priority;
    int rows = 0;
    TroopList troops;
  };
  std::vector<Block> blocks;
  for (int index = highest; index >= lowest; --index) {
    if (rowContainers[index].IsEmpty()) continue;
    // Frees each old row while lifting it, since the old and the new range usually overlap and a
    // leftover priority would add a row to the group.
    const int priority = std::exchange(rowContainers[index].priority, kFree);
    if (blocks.empty() || blocks.back().priority != priority) blocks.push_back({priority});
    ++blocks.back().rows;
    std::ranges::move(TakeTroops({index}), std::back_inserter(blocks.back().troops));
  }
  for (Block& block : blocks) {
    Group rows(block.rows);
    // With a newHighest of 5, a block of two rows lands on 4 and 5, and the next block continues
    // from 3.
    newHighest -= block.rows;
    std::iota(rows.begin(), rows.end(), newHighest + 1);
    for (const int index : rows) rowContainers.at(index).priority = block.priority;
    // The block's first row holds all its troops until Restructure shares them out.
    rowContainers[rows.front()].troops = std::move(block.troops);
    Restructure(rows);
  }
}

void TroopFormation::Despawn(Troop& troop) {
  troop.HideCollider();
  const int rowIndex = RowOf(troop);
  if (rowIndex < 0) {
    LogWarning("ERROR when remove troop {} ({}) from row {}", EnumName(troop.troopClass), troop.inGameLevel, rowIndex);
    return;
  }
  // Counted before the troop leaves, as its row may then be empty and no longer count.
  const bool isShrinkUp = UsedRowCount() < kShrinkUpBelow;
  // The row's priority, not the troop's: it may be a stranger there.
  const Group group = GroupOf(rowContainers[rowIndex].priority);
  RemoveFromRow(troop, rowIndex);

  const int dropped = isShrinkUp ? group.front() : group.back();
  int freeSlots = 0;
  for (const int index : group) freeSlots += rowContainers[index].FreeSlots();
  // A row goes only when the others can hold everyone. Rows 2 and 3 have 25 slots; with 13 troops
  // left, 12 are free, so row 2 can be dropped and row 3 takes them all.
  if (freeSlots < rowContainers[dropped].capacity) return Restructure(group);
  RemoveRow(group, dropped);
  RestructureGroupShrink(dropped, isShrinkUp);
}

// The row keeps its priority, for its group may yet be shared out over it.
void TroopFormation::RemoveFromRow(Troop& troop, int rowIndex) {
  RemoveFirst(rowContainers.at(rowIndex).troops, troop);
}

void TroopFormation::RemoveRow(Group rows, int dropped) {
  const TroopList troops = TakeTroops(rows);
  std::erase(rows, dropped);
  // Without this GroupOf would still list the dropped row.
  rowContainers[dropped].priority = kFree;
  // A group of one row is dropped only when empty, so front() isn't reached once `rows` has
  // nothing left.
  for (const Ref<Troop>& troop : troops) AddToRow(*troop, rows.front());
  Restructure(rows);
}

// With a gap at row 3 in a band from 1 to 5, closing from behind moves rows 1 and 2 to 2 and 3;
// closing from the front moves 4 and 5 to 3 and 4.
void TroopFormation::RestructureGroupShrink(int gap, bool isShrinkUp) {
  if (isShrinkUp) {
    ShiftRows(gap - 1, LowestOfRun(gap - 1), gap);
  } else {
    ShiftRows(row - 1, gap + 1, HighestUsedRow() - 1);
  }
}

void TroopFormation::Swap(Troop& troopIn, Troop& troopOut) {
  const int rowIndex = RowOf(troopOut);
  if (rowIndex < 0) return;
  RowContainer& container = rowContainers[rowIndex];
  const int slot = ListExt::IndexOf(container.troops, [&troopOut](const Troop* troop) { return troop == &troopOut; });
  RemoveFromRow(troopOut, rowIndex);
  Shrink(troopOut);
  Shrink(troopIn);
  AddToRow(troopIn, rowIndex, slot);
  // A row that carried the old troop's priority takes the new one; a stranger's row keeps its own.
  if (container.priority == troopOut.priority) container.priority = troopIn.priority;
}

void TroopFormation::StartMoveToCorrectPosition() {
  StartShowTroop();
  const FormationRuleConfig& rule = GameConfig::Ins()->formationRuleConfig;
  for (int index = 0; index < row; ++index) {
    const RowContainer& container = rowContainers.at(index);
    const auto& slots =
        IsOdd(rule.centering ? container.Count() : index) ? container.oddPositions : container.evenPositions;
    for (int slot = 0; slot < container.Count(); ++slot) {
      // The offset is a fraction of a cell: 0.1 at a cell width of 2.05 shifts a troop by up to
      // 0.205 to either side.
      const float aside = Utils::MatchChance().Float(-1, 1) * rule.horizontalOffset * cellWidth;
      container.troops[slot]->GlideTo(SlotPoint(slots, slot) + Vec2(aside, 0));
    }
  }
}

void TroopFormation::StartShowTroop() {
  SoundManager& sounds = *SoundManager::Ins();
  for (auto container = rowContainers.rbegin(); container != rowContainers.rend(); ++container) {
    // Starts anew for each row, so the rows pop up side by side in time and not one after another.
    float shown = 0;
    for (const Ref<Troop>& troop : container->troops) {
      if (troop->GetNode().Scale() != Vec2()) continue;
      tween::Scale(troop->GetNode(), kPopScale * Vec2(troop->scaleX, troop->scaleY), kPopSeconds)
          .SetEase(Ease::OutElastic)
          .SetDelay(kPopStagger * shown);
      // Raises the count after the pop has used it: the first troop pops at 0 s with its sound at
      // 0.075 s, the second at 0.05 s with its sound at 0.15 s.
      sounds.PlaySound(sounds.TroopAppearSound, kPopSoundStagger * ++shown);
    }
  }
}

}  // namespace brontel
