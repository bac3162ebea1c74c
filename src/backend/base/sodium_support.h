#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Must come before random numbers and password hashes. Any thread may call it, any number of times.
void StartSodium();

inline const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The variant is one of sodium_base64_VARIANT_*.
std::string ToBase64(std::string_view bytes, int variant);
std::optional<std::string> FromBase64(std::string_view text, int variant);

}  // namespace backend
