/*
 * Tells apart the kinds of product; the ledger forgets confirmed consumables.
 */
#pragma once

#include "engine/data/fields.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
ENUM_NAMES(ProductType, Consumable, NonConsumable, Subscription)

}  // namespace platform
