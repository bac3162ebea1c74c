#pragma once

#include "content/items/item_filter.h"
#include "content/properties/distinct_values.h"

namespace korvel {

enum class RandomContentType { Item, SubRandom };
ENUM_NAMES(RandomContentType, Item, SubRandom)

struct RandomContentDetail {
  std::shared_ptr<ItemDetail> Item() const;

  int itemDefinitionId = kNoId;
  int contentId = kNoId;  // An item, or another table.
  RandomContentType type = RandomContentType::Item;
  std::vector<DistinctStat> stats;  // What the granted item carries.
  int weight = 100;
  float probability = 0;

  FIELDS(RandomContentDetail, (), itemDefinitionId, contentId, type, stats, weight, probability)
};

// A weighted table of items and other tables.
struct RandomDetail : BaseData {
  RandomDetail() = default;
  explicit RandomDetail(const std::string& name) : BaseData(name), displayName(name) {}

  // An entry of type Item, drawn among the items that the player holds unlocked. Null when there is none, which
  // callers must expect.
  std::shared_ptr<RandomContentDetail> DoRandom() const;

  std::string displayName;
  Sprite icon;
  SharedList<RandomContentDetail> randoms;
  ItemFilter itemFilter;

  FIELDS(RandomDetail, (BaseData), displayName, icon, randoms, itemFilter)
};

}  // namespace korvel
