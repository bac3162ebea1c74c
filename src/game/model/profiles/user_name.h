#pragma once

#include <string_view>

namespace brontel {

enum class UserNameCheck { Fits, TooShort, TooLong };

// Against the configured lengths, which count UTF-16 units.
UserNameCheck CheckUserName(std::string_view name);

}  // namespace brontel
