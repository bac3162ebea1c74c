/*
 * Presents an inventory item as a consumed reward, with the name, icon and view template of its
 * definition. The item must not be null and must have a definition, as the constructor reads both.
 */
#pragma once

#include "content/rewards/consumed_rewards.h"
#include "economy/inventory/item.h"

namespace korvel {

class ItemConsumedReward : public ConsumedReward {
 public:
  ItemConsumedReward(const std::shared_ptr<korvel::Item>& item, int amount)
      : ConsumedReward(RewardType::Item, item->Detail()->name, item->Detail()->icon, amount), item(item) {
    SetTemplate(item->Detail()->ViewTemplate());
  }

  const std::shared_ptr<korvel::Item>& Item() const { return item; }
  std::string ToString() const override { return fmt::format("Item: {} - {}", item->Detail()->name, Amount()); }

 private:
  // Shared, so the item outlives its removal from the inventory while the reward is still in use.
  std::shared_ptr<korvel::Item> item;
};

}  // namespace korvel
