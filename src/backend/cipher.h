#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts here are strings of bytes.
namespace backend {

std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

// XXTEA over little-endian words, the last of which holds the length; the key is cut or zero-padded to 16 bytes.
// It hides score reports from the curious, and no more: it is the leaderboard's wire format, not a safeguard.
std::string XxteaEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> XxteaDecrypt(std::string_view bytes, std::string_view key);

// 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

// From the system's secure source.
std::string SecureRandomBytes(size_t count);
// Letters and digits from the system's secure source.
std::string SecureRandomId(size_t length);

}  // namespace backend
