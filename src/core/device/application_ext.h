#pragma once

#include <string_view>

namespace korvel::ApplicationExt {

// Asks for the store page of a package; of this app when the identifier is empty.
void OpenStore(std::string_view identifier = "");
void OpenStoreReview();

}  // namespace korvel::ApplicationExt
