/*
 * Stores typed values as enciphered text under enciphered keys. The typed saves make a text and
 * end in SaveString, while the typed loads go through Load, which parses what LoadText has found
 * and deciphered. A living StrictLoads sets the shared `strict` pointer, which makes these loads
 * note their keys and report unreadable entries as SaveDamaged. LoadAll takes another path: it
 * walks the raw rows and is strict in any case.
 */
#include "foundation/store/encrypted_prefs.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "foundation/util/value_text.h"

namespace zorvi {
namespace {

/// Stored numbers may have group separators, and whole ones a fraction of zeros: "1,200.00".
std::string PlainNumber(std::string text) {
    // "1,200.00" becomes "1200.00", and as only zeros follow the point, it is cut to "1200".
    // "12.50" keeps its fraction because of the 5.
    std::erase(text, ',');
    const size_t point = text.find('.');
    if (point != text.npos && text.find_first_not_of("0 ", point + 1) == text.npos) text.resize(point);
    return text;
}

// The end of the message "... does not hold ...". The general text serves the integer types; other
// types need their own specialization.
template <class Value>
constexpr std::string_view KIND = "a whole number";
template <>
constexpr std::string_view KIND<float> = "a number";
template <>
constexpr std::string_view KIND<bool> = "True or False";
template <>
constexpr std::string_view KIND<glm::vec3> = "three numbers";

/// The art tools keep a few places of their own in the store, unenciphered.
bool IsToolRow(std::string_view key, std::string_view value) {
    // The cast matters: `isalnum` is undefined for a negative char, which a byte above 127 can be.
    const auto isNameCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const bool isPlainName = !key.empty() && std::ranges::all_of(key, isNameCharacter);
    // Both the name and the value must fit. A row that fails either test is treated as enciphered
    // by LoadAll.
    return isPlainName && (value == "True" || value == "False" || ZorviUtil::TryParse<int>(value));
}

}  // namespace

// The password and salt must be the same on every start, since they also determine the enciphered
// keys by which rows are found.
EncryptedPrefs::EncryptedPrefs(engine::KeyValueStore& store, std::string_view password, std::string_view salt,
                               TimeSpan utcOffset)
    : store(store), cipher(TextCipher::GenerateKeyFromPassword(password, salt)), utcOffset(utcOffset) {}

void EncryptedPrefs::SaveString(std::string_view key, std::string_view value) {
    // The key is enciphered too, so a lookup works only because the same key text gives the same
    // result each time.
    store.Set(EncryptString(key), EncryptString(value));
}
void EncryptedPrefs::SaveInt(std::string_view key, int value) {
    // 64 bits hold each int and each uint32 value, so all whole numbers share one stored form.
    SaveLong(key, value);
}
void EncryptedPrefs::SaveUInt(std::string_view key, std::uint32_t value) {
    SaveLong(key, value);
}
void EncryptedPrefs::SaveLong(std::string_view key, std::int64_t value) {
    SaveString(key, std::to_string(value));
}
void EncryptedPrefs::SaveFloat(std::string_view key, float value) {
    SaveString(key, ZorviUtil::FloatToString(value));
}
void EncryptedPrefs::SaveBool(std::string_view key, bool value) {
    SaveString(key, value ? "True" : "False");
}
void EncryptedPrefs::SaveDateTime(std::string_view key, DateTime value) {
    SaveLong(key, value.ToBinary(utcOffset));
}
void EncryptedPrefs::SaveVector3(std::string_view key, glm::vec3 value) {
    SaveString(key, ZorviUtil::Vector3ToString(value));
}

std::optional<std::string> EncryptedPrefs::LoadText(std::string_view key) const {
    if (strict) strict->keys.emplace(key);
    const auto stored = store.Get(EncryptString(key));
    // An empty stored value counts as missing here, whereas LoadAll reports it as damage.
    if (!stored || stored->empty()) return std::nullopt;
    try {
        return DecryptString(*stored);
    } catch (const CipherError&) {
        // The strict error names the plain key. Otherwise the CipherError goes on unchanged, and
        // the caller's default is not used.
        if (strict) throw SaveDamaged(fmt::format("{} does not decipher", key));
        throw;
    }
}

// Gives nullopt for a missing entry and, unless loads are strict, for a text that does not parse.
// The public loads turn both into their default.
template <class Value>
std::optional<Value> EncryptedPrefs::Load(std::string_view key) const {
    const auto text = LoadText(key);
    if (!text) return std::nullopt;
    // Numbers lose their separators first. A vector must skip this step, which would remove every
    // comma from its text. "True" and "False" pass through it unchanged.
    auto value = ZorviUtil::TryParse<Value>(std::is_arithmetic_v<Value> ? PlainNumber(*text) : *text);
    if (!value && strict) throw SaveDamaged(fmt::format("{} does not hold {}", key, KIND<Value>));
    return value;
}

std::string EncryptedPrefs::LoadString(std::string_view key, std::string_view defult) const {
    return LoadText(key).value_or(std::string(defult));
}
int EncryptedPrefs::LoadInt(std::string_view key, int defult) const {
    return Load<int>(key).value_or(defult);
}
std::uint32_t EncryptedPrefs::LoadUInt(std::string_view key, std::uint32_t defult) const {
    return Load<std::uint32_t>(key).value_or(defult);
}
std::int64_t EncryptedPrefs::LoadLong(std::string_view key, std::int64_t defult) const {
    return Load<std::int64_t>(key).value_or(defult);
}
float EncryptedPrefs::LoadFloat(std::string_view key, float defult) const {
    return Load<float>(key).value_or(defult);
}
bool EncryptedPrefs::LoadBool(std::string_view key, bool defult) const {
    return Load<bool>(key).value_or(defult);
}
glm::vec3 EncryptedPrefs::LoadVector3(std::string_view key, glm::vec3 defult) const {
    return Load<glm::vec3>(key).value_or(defult);
}

DateTime EncryptedPrefs::LoadDateTime(std::string_view key, DateTime defult) const {
    const auto binary = Load<std::int64_t>(key);
    if (!binary) return defult;
    // A number that parses may still be no date, so this is a second point at which a load can
    // fall back or, when strict, throw.
    const std::optional<DateTime> date = DateTime::FromBinary(*binary, utcOffset);
    if (!date && strict) throw SaveDamaged(fmt::format("{} does not hold a date", key));
    return date.value_or(defult);
}

void EncryptedPrefs::DeleteKey(std::string_view key) {
    store.Delete(EncryptString(key));
}

std::map<std::string, std::string> EncryptedPrefs::LoadAll() const {
    // Comes before the walk, so that a store which reports damage is not taken for one with few or
    // no rows.
    if (const auto& why = store.Damage()) throw SaveDamaged(*why);
    std::map<std::string, std::string> rows;
    int number = 0;
    for (const auto& [key, value] : store.Rows()) {
        // Counts the skipped tool rows as well, so the number in the message is the row's place in
        // the store's listing.
        ++number;
        if (IsToolRow(key, value)) continue;
        try {
            // Thrown inside the try block so that an empty value ends in the same SaveDamaged
            // message as a failed decipher.
            if (value.empty()) throw CipherError("no value");
            rows.emplace(DecryptString(key), DecryptString(value));
        } catch (const CipherError&) {
            throw SaveDamaged(fmt::format("Row {} of the save does not decipher", number));
        }
    }
    return rows;
}

EncryptedPrefs::StrictLoads::StrictLoads(const EncryptedPrefs& prefs) : prefs(prefs) {
    // Works on a const object because `strict` is mutable. The object must outlive this guard,
    // whose destructor writes to it.
    prefs.strict = this;
}

EncryptedPrefs::StrictLoads::~StrictLoads() {
    // Resets to null and not to a previous guard, so these do not nest: keep only one alive per
    // EncryptedPrefs.
    prefs.strict = nullptr;
}

}  // namespace zorvi
