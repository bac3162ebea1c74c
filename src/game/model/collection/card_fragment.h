#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "economy/inventory/item.h"
#include "game/model/collection/card_fragment_detail.h"

namespace brontel {

// The user's fragments of one troop's card, which pay for its upgrades.
class CardFragment : public Item {
 public:
  using Ptr = std::shared_ptr<CardFragment>;

  static constexpr int kTroopClass = CardFragmentDetail::kTroopClass;

  // A further, distinct item of that catalogue entry.
  static Ptr Create(int detailId);
  static Ptr Find(int itemId);
  static Ptr FindOrCreate(int detailId);
  static std::vector<Ptr> FindAll(const std::function<bool(const CardFragment&)>& predicate = {});

  // The game goes by the troop class of this catalogue entry.
  const CardFragmentDetail& GetCardFragmentDetail() const;
  const std::string& Name() const { return GetCardFragmentDetail().Name(); }
  const Sprite& Icon() const { return GetCardFragmentDetail().Icon(); }
  // The class that is stored in the item itself.
  TroopClass GetTroopClass() const { return static_cast<TroopClass>(GetEnum(kTroopClass)); }
  void SetTroopClass(TroopClass troopClass) { SetEnum(kTroopClass, static_cast<std::uint8_t>(troopClass)); }

 private:
  mutable CardFragmentDetail cardFragmentDetail;

  FIELDS(CardFragment, (Item))
};

// Null if the inventory has no item for that troop.
CardFragment::Ptr GetTroopCardFragment(TroopClass troopClass);

}  // namespace brontel
