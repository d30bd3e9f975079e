#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvi {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES in CBC mode with PKCS#7 padding, written as Base64. The IV is fixed, so equal texts encode alike.
/// The one that `world.Get<TextCipher>()` gives is the AES-128 of master tables, server answers and backups.
class TextCipher {
public:
    /// `key` is 16 or 32 bytes, `iv` 16.
    TextCipher(std::string_view key, std::string_view iv);
    /// AES-256 with the key and then the IV drawn from one PBKDF2-HMAC-SHA1 stream of 1000 iterations.
    static TextCipher GenerateKeyFromPassword(std::string_view password, std::string_view salt);

    TextCipher(TextCipher&&) noexcept;
    ~TextCipher();

    std::string Encode(std::string_view plainText) const;
    /// Throws CipherError for text that is not Base64, not whole blocks or wrongly padded.
    std::string Decode(std::string_view cipherText) const;

private:
    class Direction;
    std::unique_ptr<Direction> encipher;
    std::unique_ptr<Direction> decipher;
};

}  // namespace zorvi
