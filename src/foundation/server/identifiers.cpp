/*
 * Makes user ids from the local time, and restore ids and passwords from OpenSSL's random bytes,
 * throwing when that source fails.
 */
#include "foundation/server/identifiers.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>

namespace zorvi {
namespace {

/// From "00000" to "99998".
std::string SecretBlock() {
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1)
        throw std::runtime_error("The secure random source failed");
    // Padding keeps the length fixed: a remainder of 42 becomes "00042", so two blocks always make
    // ten digits.
    return fmt::format("{:05}", bits % 99999);
}

}  // namespace

std::string MakeUserID(DateTime localNow) {
    return localNow.ToString("fffyyhhssMMmmdd");
}
std::string MakeRestoreID() {
    return SecretBlock() + SecretBlock();
}
std::string MakeRestorePassword() {
    return SecretBlock();
}

bool IsUserID(std::string_view text) {
    return text.size() == 15 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace zorvi
