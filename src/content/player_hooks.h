#pragma once

#include "content/properties/stat_value.h"

// What the catalogues need to know about the player. The folders that keep the player's records fill these in when
// they register their classes; like the class table, that holds for every world.
namespace korvel::PlayerHooks {

inline StatValue (*stat)(int statId) = [](int) { return StatValue(); };
// Whether the inventory has a record of this item, and it is not locked.
inline bool (*holdsUnlocked)(int itemId) = [](int) { return false; };

}  // namespace korvel::PlayerHooks
