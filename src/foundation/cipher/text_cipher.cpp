/*
 * Turns text into AES-CBC cipher text in Base64 and back, through OpenSSL. Encode() enciphers and
 * then writes Base64; Decode() undoes the two in reverse order. Each direction keeps its own
 * context, which every run changes even though both methods are const, so calls on one object must
 * not overlap between threads. Failures are thrown as CipherError.
 */
#include "foundation/cipher/text_cipher.h"

#include <climits>

#include <openssl/evp.h>

namespace zorvi {
namespace {

constexpr size_t BLOCK_BYTES = 16;
constexpr size_t AES256_KEY_BYTES = 32;
// Part of the format: another count derives another key and IV, and texts made from the same
// password before would no longer decode.
constexpr int PBKDF2_ITERATIONS = 1000;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    // OpenSSL takes lengths as int. Half the range leaves room for Base64, which makes 4
    // characters of 3 bytes, and for the padding block.
    if (text.size() > INT_MAX / 2) throw CipherError("The text is too long for the cipher");
    return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes) {
    // Rounds up to whole groups: 16 bytes give 18 / 3 * 4 = 24 characters. EVP_EncodeBlock also
    // writes a final NUL, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes));
    return text;
}

/// White space around the text is allowed.
std::string FromBase64(std::string_view text) {
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    // Counts everything from the first '=' on, so the check below refuses a '=' in the middle or
    // more than two.
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    std::string bytes(text.size() / 4 * 3, '\0');
    const bool isPadded = text.ends_with(std::string_view("==").substr(0, padding)) && padding <= 2;
    const int size = isPadded ? EVP_DecodeBlock(Buffer(bytes), Bytes(text), Length(text)) : -1;
    // Zero is refused as well, which rules out empty text. Encode() never gives that, since
    // padding makes even an empty text one block.
    if (size <= 0) throw CipherError("The cipher text is not Base64");
    // EVP_DecodeBlock counts padding as bytes: 24 characters ending in "==" give 18, of which 16
    // are real.
    bytes.resize(static_cast<size_t>(size) - padding);
    return bytes;
}

}  // namespace

/// A cipher context with its key schedule made once: a save runs thousands of short texts through it.
class TextCipher::Direction {
public:
    Direction(std::string_view key, std::string_view iv, bool enciphers) : iv(iv) {
        const EVP_CIPHER* algorithm = key.size() == AES256_KEY_BYTES ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
        // Any key that is not 32 bytes chose AES-128 above, so this refuses all but 16 and 32.
        if (Length(key) != EVP_CIPHER_get_key_length(algorithm) || iv.size() != BLOCK_BYTES)
            throw CipherError("The cipher's key or IV has the wrong length");
        if (!context || !EVP_CipherInit_ex2(context.get(), algorithm, Bytes(key), Bytes(iv), enciphers, nullptr))
            throw CipherError("The cipher could not be set up");
    }

    std::string Run(std::string_view input) {
        // Padding adds 1 to 16 bytes, so an input of 16 becomes 32.
        std::string output(input.size() + BLOCK_BYTES, '\0');
        int body = 0, tail = 0;
        // Null for algorithm and key keeps the key schedule; only the IV is set back. Without
        // this, a text would depend on the one run before it.
        if (!EVP_CipherInit_ex2(context.get(), nullptr, nullptr, Bytes(iv), /*same direction*/ -1, nullptr) ||
            !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), Length(input)) ||
            !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
            throw CipherError("The cipher text is cut, or was made with another key");
        output.resize(static_cast<size_t>(body + tail));
        return output;
    }

private:
    std::string iv;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

TextCipher::TextCipher(std::string_view key, std::string_view iv)
    : encipher(std::make_unique<Direction>(key, iv, true)), decipher(std::make_unique<Direction>(key, iv, false)) {}
// Defined here, where Direction is complete, because the header only declares it and unique_ptr
// needs the whole type to delete it.
TextCipher::TextCipher(TextCipher&&) noexcept = default;
TextCipher::~TextCipher() = default;

TextCipher TextCipher::GenerateKeyFromPassword(std::string_view password, std::string_view salt) {
    std::string stream(AES256_KEY_BYTES + BLOCK_BYTES, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), Bytes(salt), Length(salt), PBKDF2_ITERATIONS,
                                Length(stream), Buffer(stream)))
        throw CipherError("The cipher's key could not be derived");
    // Of the 48 bytes, 0 to 31 are the key and 32 to 47 the IV.
    return {stream.substr(0, AES256_KEY_BYTES), stream.substr(AES256_KEY_BYTES)};
}

std::string TextCipher::Encode(std::string_view plainText) const {
    return ToBase64(encipher->Run(plainText));
}
std::string TextCipher::Decode(std::string_view cipherText) const {
    return decipher->Run(FromBase64(cipherText));
}

}  // namespace zorvi
