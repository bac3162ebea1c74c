/*
 * Encrypts and decrypts byte strings with XXTEA, and wraps sodium's Base64, hashing and random
 * numbers. Both cipher directions pack the bytes into 32-bit words, run the same mixing step over
 * them for a number of cycles, and unpack the result. Decryption works because it walks cycles and
 * words in exactly the reverse order.
 */
#include "backend/cipher.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <vector>

#include "backend/base/sodium_support.h"

namespace backend {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr size_t kKeyBytes = 16;
constexpr size_t kWordBytes = 4;

// The first byte goes into the lowest bits, and zeros fill up the last word: the bytes 01 02 03 04
// 05 become 0x04030201 and 0x00000005.
Words Pack(std::string_view bytes) {
  Words words((bytes.size() + kWordBytes - 1) / kWordBytes);
  for (size_t i = 0; i < bytes.size(); ++i) {
    words[i / kWordBytes] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % kWordBytes));
  }
  return words;
}

std::string Unpack(const Words& words, size_t length) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>(words[i / kWordBytes] >> (8 * (i % kWordBytes)));
  return bytes;
}

// Mix picks one of four key words by index, so a short key must still yield four.
Words PackKey(std::string_view key) {
  Words words = Pack(key.substr(0, kKeyBytes));
  words.resize(kKeyBytes / kWordBytes);
  return words;
}

// Fewer words take more cycles: 3 words give 6 + 52 / 3 = 23. Both callers have at least two
// words, so this never divides by zero.
std::uint32_t Cycles(const Words& words) { return static_cast<std::uint32_t>(6 + 52 / words.size()); }

// What the published cipher adds to word p, from its two neighbours.
std::uint32_t Mix(const Words& words, size_t p, std::uint32_t sum, const Words& key) {
  const std::uint32_t y = words[(p + 1) % words.size()];
  const std::uint32_t z = words[(p + words.size() - 1) % words.size()];
  return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p ^ sum >> 2) & 3] ^ z));
}

}  // namespace

std::string Base64Encode(std::string_view bytes) { return ToBase64(bytes, sodium_base64_VARIANT_ORIGINAL); }

std::optional<std::string> Base64Decode(std::string_view text) {
  return FromBase64(text, sodium_base64_VARIANT_ORIGINAL);
}

std::string XxteaEncrypt(std::string_view bytes, std::string_view key) {
  if (bytes.empty()) return {};
  const Words keyWords = PackKey(key);
  Words words = Pack(bytes);
  words.push_back(static_cast<std::uint32_t>(bytes.size()));
  for (std::uint32_t cycle = 1; cycle <= Cycles(words); ++cycle) {
    // Works in place: word p sees its left neighbour already changed, and its right one not yet,
    // except that the last word sees the changed word 0.
    for (size_t p = 0; p < words.size(); ++p) words[p] += Mix(words, p, cycle * kDelta, keyWords);
  }
  return Unpack(words, words.size() * kWordBytes);
}

std::optional<std::string> XxteaDecrypt(std::string_view bytes, std::string_view key) {
  if (bytes.empty()) return std::string();
  if (bytes.size() % kWordBytes != 0 || bytes.size() < 2 * kWordBytes) return std::nullopt;
  const Words keyWords = PackKey(key);
  Words words = Pack(bytes);
  for (std::uint32_t cycle = Cycles(words); cycle > 0; --cycle) {
    for (size_t p = words.size(); p-- > 0;) words[p] -= Mix(words, p, cycle * kDelta, keyWords);
  }
  const size_t length = words.back();
  const size_t room = bytes.size() - kWordBytes;
  // The length must need exactly the words that came. Of 12 bytes, 8 are room, so only 5 to 8
  // pass; a wrong key or damaged bytes usually give something else.
  if (length > room || length + kWordBytes <= room) return std::nullopt;
  return Unpack(words, length);
}

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
  crypto_hash_sha256(hash.data(), Bytes(bytes), bytes.size());
  // One more than the digits, for the zero that sodium_bin2hex puts at the end.
  std::array<char, 2 * crypto_hash_sha256_BYTES + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

std::string SecureRandomBytes(size_t count) {
  StartSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string SecureRandomId(size_t length) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  StartSodium();
  std::string id(length, '\0');
  // Gives each of the 62 characters the same chance, which the remainder of a random byte would
  // not.
  for (char& letter : id) letter = kAlphabet[randombytes_uniform(kAlphabet.size())];
  return id;
}

}  // namespace backend
