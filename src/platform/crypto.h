#pragma once

#include "backend/cipher.h"

// The device and the back end share one set of ciphers.
namespace platform {

using backend::Base64Decode;
using backend::Base64Encode;
using backend::SecureRandomBytes;
using backend::SecureRandomId;
using backend::Sha256Hex;
using backend::XxteaDecrypt;
using backend::XxteaEncrypt;

}  // namespace platform
