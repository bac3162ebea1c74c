#pragma once

#include "content/items/item_filter.h"
#include "content/properties/base_object_definition.h"

namespace korvel {

enum class StorageType { Single, Several };
ENUM_NAMES(StorageType, Single, Several)

enum class ItemDrawMethod { Table, Card };
ENUM_NAMES(ItemDrawMethod, Table, Card)

// A kind of item. Its name is the registered name of the class of the player's items of this kind.
struct ItemDefinition : BaseObjectDefinition {
  using BaseObjectDefinition::BaseObjectDefinition;

  bool sellInShop = false;
  bool unlockedByProgress = false;  // Its items start locked.
  int init = 0;
  int capacity = -1;
  StorageType storageType = StorageType::Single;
  Template uiTemplate;  // With a UIItemDetail on its root.
  ItemDrawMethod drawMethod = ItemDrawMethod::Table;
  ItemFilter itemFilter;
  bool showDisplayName = false;
  bool showInitAmount = false;
  bool showCapacity = false;
  std::string scriptableCastName;
  bool showExtended = false;

  FIELDS(ItemDefinition, (BaseObjectDefinition), sellInShop, unlockedByProgress, init, capacity, storageType,
         uiTemplate, drawMethod, itemFilter, showDisplayName, showInitAmount, showCapacity, scriptableCastName,
         showExtended)
};

}  // namespace korvel
