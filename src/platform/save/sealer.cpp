/*
 * Encrypts and authenticates texts with XChaCha20-Poly1305 under a key hashed from the password.
 * Seal puts the nonce before the cipher text and its tag, and Open takes them apart in that
 * layout. The label is authenticated but not stored, so Open must be given the same one.
 */
#include "platform/save/sealer.h"

#include <sodium.h>

#include "backend/base/sodium_support.h"
#include "backend/cipher.h"

namespace platform {
namespace {

using backend::Bytes;
using backend::WritableBytes;

constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

}  // namespace

// A quick hash will do: whoever can read the saves can read the settings beside them.
Sealer::Sealer(std::string_view password) : key(crypto_aead_xchacha20poly1305_ietf_KEYBYTES, '\0') {
  backend::StartSodium();
  crypto_generichash(WritableBytes(key), key.size(), Bytes(password), password.size(), nullptr, 0);
}

std::string Sealer::Seal(std::string_view label, std::string_view text) const {
  // Fresh for every call, since a nonce must not repeat under one key; the same text therefore
  // seals differently each time.
  const std::string nonce = backend::SecureRandomBytes(kNonceSize);
  std::string cipher(text.size() + kTagSize, '\0');
  crypto_aead_xchacha20poly1305_ietf_encrypt(WritableBytes(cipher), nullptr, Bytes(text), text.size(), Bytes(label),
                                             label.size(), nullptr, Bytes(nonce), Bytes(key));
  return nonce + cipher;
}

std::optional<std::string> Sealer::Open(std::string_view label, std::string_view sealed) const {
  // Also keeps the subtraction below from wrapping. With 24 bytes of nonce and 16 of tag, a text
  // of 5 bytes is sealed in 45.
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  const std::string_view cipher = sealed.substr(kNonceSize);
  std::string text(cipher.size() - kTagSize, '\0');
  const int result =
      crypto_aead_xchacha20poly1305_ietf_decrypt(WritableBytes(text), nullptr, nullptr, Bytes(cipher), cipher.size(),
                                                 Bytes(label), label.size(), Bytes(sealed), Bytes(key));
  return result == 0 ? std::optional(std::move(text)) : std::nullopt;
}

}  // namespace platform
