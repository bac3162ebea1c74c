#pragma once

#include "content/typed_ids.h"
#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace korvel {

// A value's name is also the scope under which its requests are announced.
enum class CollectType { Currency, Item, ChestKey, Stat };
ENUM_NAMES(CollectType, Currency, Item, ChestKey, Stat)

// A gain that waits to be shown as units flying to a counter.
struct CollectRequest {
  CollectType type = CollectType::Currency;
  std::int64_t amount = 0;
  Sprite icon;
  // The look of a unit, in place of the icon.
  Template template_ = nullptr;
  // The currency, the kind of item or the stat; none for chest keys.
  int contentId = -1;
};

CollectRequest CollectCurrency(CurrencyId currencyId, std::int64_t amount);
CollectRequest CollectItem(ItemDefinitionId definitionId, std::int64_t amount, Sprite icon, Template view);
CollectRequest CollectStat(int statId, std::int64_t amount);

}  // namespace korvel
