#pragma once

#include <span>
#include <string>

// Names for profiles that no player has named.
namespace korvel::FakeName {

std::span<const char* const> NameList();
std::string RandomName();

}  // namespace korvel::FakeName
