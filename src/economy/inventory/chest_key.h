#pragma once

#include "content/catalogues/chest_asset.h"

namespace korvel {

// The keys that the player holds for one chest. A change notifies the inventory's scope of the chest's id.
class ChestKey {
 public:
  ChestKey() = default;
  explicit ChestKey(int chestId) : chestId(chestId) {}

  int ChestId() const { return chestId; }
  int Amount() const { return amount; }
  std::shared_ptr<korvel::ChestDetail> ChestDetail() const { return ChestAsset::Ins()->Find(chestId); }
  // Never goes below 0.
  void AddAmount(int value);

 private:
  friend class UserInventory;

  int chestId = 0;
  int amount = 0;

  FIELDS(ChestKey, (), chestId, amount)
};

}  // namespace korvel
