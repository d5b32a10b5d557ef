/*
 * Turns bytes into Base64 text and back, and runs AES over whole strings, all through OpenSSL.
 * `AesEncrypt` and `AesDecrypt` differ only in the direction they give `RunAes`. Results go into
 * strings that are first made long enough for OpenSSL to write into and then cut to their true
 * length.
 */
#include "engine/services/cipher.hpp"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

constexpr size_t blockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The numbers are those that `EVP_CipherInit_ex` expects: 0 deciphers and 1 enciphers.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers and reads 16 bytes from each, so a shorter string would be read
    // past its end.
    if (key.size() != blockSize || iv.size() != blockSize) {
        throw ArgumentError("key", "The cipher key and vector must be 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32, and
    // so do 20.
    std::string output(input.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    // Stops at the first step that fails. The final step writes behind the body and, when
    // deciphering, checks the padding, which is where a wrong key usually shows.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
    if (!done) throw CipherError(direction == Direction::Encrypt ? "cannot encipher" : "wrong length, padding or key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters, and OpenSSL adds a closing zero: 5 bytes
    // need 8 + 1, and the resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64Decode(std::string_view text) {
    // OpenSSL skips blanks, takes "=" anywhere and counts padding as data, so the shape is checked here.
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // For text with nothing but "=", the search gives `npos`, which wraps to 0 when 1 is added, so
    // `digits` is empty.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(alphabet) != std::string_view::npos) {
        throw CipherError("not Base64");
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size())) < 0) throw CipherError("not Base64");
    // "TWE=" decodes to 3 bytes, of which the last stands for the padding, so 2 remain.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

}  // namespace engine
