/*
 * Starts libsodium and wraps its Base64 coding in std::string, in the variant that the caller
 * names.
 */
#include "backend/base/sodium_support.h"

#include <sodium.h>

#include <stdexcept>

namespace backend {

void StartSodium() {
  // Runs once, even if several threads call; a failure is remembered, so later calls throw too.
  // sodium_init gives 1 if it had already run.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("The cryptography library could not start");
}

std::string ToBase64(std::string_view bytes, int variant) {
  std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), variant);
  text.pop_back();  // The terminating zero.
  return text;
}

std::optional<std::string> FromBase64(std::string_view text, int variant) {
  // Decoding never yields more bytes than there are characters, so this is room enough until the
  // resize below.
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  // With no characters to ignore and no end pointer, a stray character anywhere fails the whole
  // text.
  if (sodium_base642bin(WritableBytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                        variant) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace backend
