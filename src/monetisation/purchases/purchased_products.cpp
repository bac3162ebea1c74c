/*
 * Keeps product ids as a JSON list under one preference key, with a copy in memory. The first call
 * of either function loads the list, and AddProduct writes the whole list back and saves at once.
 */
#include "monetisation/purchases/purchased_products.h"

#include "core/prelude.h"
#include "engine/data/preferences.h"

namespace korvel::PurchasedProducts {
namespace {

constexpr const char* kKey = "dedavez-products";

// Empty until ProductIds first needs it.
const WorldLocal<std::optional<DataTree::List>> productIds;

DataTree::List InitProducts() {
  try {
    DataTree::List stored = ParseJson(Preferences::GetText(kKey, "[]")).Items();
    // Entries that are not text become null instead of being removed, so they keep their place but
    // match no product id.
    std::ranges::replace_if(stored, std::not_fn(&DataTree::IsText), DataTree());
    return stored;
  } catch (const DataError&) {
    return {};
  }
}

DataTree::List& ProductIds() {
  if (!*productIds) *productIds = InitProducts();
  return **productIds;
}

}  // namespace

void AddProduct(const std::string& productId) {
  ProductIds().emplace_back(productId);
  Preferences::SetText(kKey, ToJson(DataTree::MakeList(ProductIds())));
  Preferences::Save();
}

bool ExistProduct(const std::string& productId) { return std::ranges::count(ProductIds(), DataTree(productId)) > 0; }

}  // namespace korvel::PurchasedProducts
