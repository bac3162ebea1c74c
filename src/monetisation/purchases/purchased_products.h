#pragma once

#include <string>

// A list of product ids in this device's preferences.
namespace korvel::PurchasedProducts {

// An id that is there already is added again.
void AddProduct(const std::string& productId);
bool ExistProduct(const std::string& productId);

}  // namespace korvel::PurchasedProducts
