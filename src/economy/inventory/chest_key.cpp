/*
 * Changes a chest's key count within its bounds and tells the inventory's listeners how much
 * really changed.
 */
#include "economy/inventory/chest_key.h"

#include "economy/common/counts.h"
#include "economy/common/scopes.h"
#include "economy/inventory/user_inventory.h"

namespace korvel {

void ChestKey::AddAmount(int value) {
  const int change = AddToCount(amount, value);
  UserInventory& inventory = UserInventory::Ins();
  inventory.DirtyAndNotify({IdScope(chestId)});
  // Taking 5 from 3 keys reports -3. With no change the scope is still notified, but no event is
  // raised.
  if (change == 0) return;
  (change > 0 ? inventory.onChestKeyAdded : inventory.onChestKeyRemoved)(*this, change);
  inventory.onChestKeyUpdated(*this);
}

}  // namespace korvel
