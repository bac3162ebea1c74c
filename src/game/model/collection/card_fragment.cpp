/*
 * Gives typed access to the card fragments in the user's inventory and ties each to its catalogue
 * entry, which is looked up on first use and then kept in the item.
 */
#include "game/model/collection/card_fragment.h"

#include "economy/inventory/user_inventory.h"

namespace brontel {

CardFragment::Ptr CardFragment::Create(int detailId) { return UserInventory::Create<CardFragment>(detailId, 0); }

CardFragment::Ptr CardFragment::Find(int itemId) { return UserInventory::Find<CardFragment>(itemId); }

CardFragment::Ptr CardFragment::FindOrCreate(int detailId) {
  return UserInventory::FindOrCreate<CardFragment>(detailId);
}

std::vector<CardFragment::Ptr> CardFragment::FindAll(const std::function<bool(const CardFragment&)>& predicate) {
  // Where the inventory yields no list, callers get an empty one.
  auto all = UserInventory::FindAll<CardFragment>().value_or(std::vector<Ptr>());
  if (predicate) std::erase_if(all, [&predicate](const Ptr& fragment) { return !predicate(*fragment); });
  return all;
}

const CardFragmentDetail& CardFragment::GetCardFragmentDetail() const {
  // Id 0 means not looked up yet.
  if (cardFragmentDetail.Id == 0) cardFragmentDetail = CardFragmentDetail(DetailId());
  return cardFragmentDetail;
}

CardFragment::Ptr GetTroopCardFragment(TroopClass troopClass) {
  const auto matching = CardFragment::FindAll([troopClass](const CardFragment& fragment) {
    return fragment.GetCardFragmentDetail().GetTroopClass() == troopClass;
  });
  // If several items match, the first in the inventory's order is taken.
  return matching.empty() ? nullptr : matching.front();
}

}  // namespace brontel
