#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/platform/key_value_store.h"
#include "foundation/cipher/text_cipher.h"
#include "foundation/util/date_time.h"

namespace zorvi {

/// A save that is not as the game wrote it: a row that does not decipher or read, or a part of it that is missing.
/// The store is then left as it is.
class SaveDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All player data, as typed values under plain keys; both are enciphered on their way into the store.
/// Components reach it with `world.Get<EncryptedPrefs>()`.
///
/// A save outside a SaveScope reaches the disk at once. Any save throws StoreError when it fails. A load gives `defult`
/// for an entry that is missing or does not parse, and throws CipherError for one that this class did not write.
class EncryptedPrefs {
public:
    /// `utcOffset` is the device's, for dates of the local kind.
    EncryptedPrefs(engine::KeyValueStore& store, std::string_view password, std::string_view salt,
                   TimeSpan utcOffset = {});

    void SaveString(std::string_view key, std::string_view value);
    void SaveInt(std::string_view key, int value);
    void SaveUInt(std::string_view key, std::uint32_t value);
    void SaveLong(std::string_view key, std::int64_t value);
    void SaveFloat(std::string_view key, float value);
    void SaveBool(std::string_view key, bool value);
    void SaveDateTime(std::string_view key, DateTime value);
    void SaveVector3(std::string_view key, glm::vec3 value);

    std::string LoadString(std::string_view key, std::string_view defult) const;
    int LoadInt(std::string_view key, int defult) const;
    std::uint32_t LoadUInt(std::string_view key, std::uint32_t defult) const;
    std::int64_t LoadLong(std::string_view key, std::int64_t defult) const;
    float LoadFloat(std::string_view key, float defult) const;
    bool LoadBool(std::string_view key, bool defult) const;
    DateTime LoadDateTime(std::string_view key, DateTime defult) const;
    glm::vec3 LoadVector3(std::string_view key, glm::vec3 defult) const;

    void DeleteKey(std::string_view key);

    /// Every row, deciphered, by its plain key. Throws SaveDamaged at a row that does not decipher. The rows that
    /// the art tools keep in plain text, a name for a number or a flag, are left out.
    std::map<std::string, std::string> LoadAll() const;

    /// While one of these lives, loads are strict: a stored text that does not read as what is asked for throws
    /// SaveDamaged, in place of giving `defult`. It notes every key asked for, stored or not.
    class StrictLoads {
    public:
        explicit StrictLoads(const EncryptedPrefs& prefs);
        ~StrictLoads();
        StrictLoads(const StrictLoads&) = delete;
        StrictLoads& operator=(const StrictLoads&) = delete;

        /// The keys asked for since the last call.
        std::set<std::string> TakeKeys() { return std::exchange(keys, {}); }

    private:
        friend class EncryptedPrefs;
        const EncryptedPrefs& prefs;
        std::set<std::string> keys;
    };

    /// For `Store().DeleteAll()`: enciphered keys cannot be listed, so there is no other bulk removal.
    engine::KeyValueStore& Store() { return store; }

private:
    std::string EncryptString(std::string_view text) const { return cipher.Encode(text); }
    std::string DecryptString(std::string_view text) const { return cipher.Decode(text); }
    std::optional<std::string> LoadText(std::string_view key) const;
    template <class Value>
    std::optional<Value> Load(std::string_view key) const;

    engine::KeyValueStore& store;
    TextCipher cipher;
    TimeSpan utcOffset;
    mutable StrictLoads* strict = nullptr;
};

/// Saves made while one of these lives reach the disk together or not at all.
/// Scopes nest; the outermost commits. Leaving without Commit() rolls back. Never keep one across a wait.
class SaveScope : public engine::KeyValueStore::Transaction {
public:
    explicit SaveScope(EncryptedPrefs& prefs) : Transaction(prefs.Store()) {}
};

}  // namespace zorvi
