#pragma once

#include <string>
#include <string_view>

#include "engine/base/errors.hpp"

namespace engine {

/// Raised when text cannot be decoded or deciphered. Its message never holds the key or the data.
class CipherError : public Error {
public:
    using Error::Error;
};

/// Standard Base64: the RFC 4648 alphabet, padded with "=", on one line.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

/// AES-128 in CBC mode with PKCS#7 padding. The key and the vector are 16 bytes each.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace engine
