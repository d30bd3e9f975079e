#pragma once

#include <unordered_map>
#include <variant>

#include <fmt/format.h>

#include "foundation/store/encrypted_prefs.h"

namespace zorvi {

using SaveValue = std::variant<bool, int, uint32_t, int64_t, float, std::string, DateTime>;

/// Takes the keys and values of a save, for the settings store or for the backup record.
class SaveWriter {
public:
    virtual ~SaveWriter() = default;
    virtual void Write(const std::string& key, const SaveValue& value) = 0;

    /// The two forms of a save differ in a few keys.
    virtual bool IsBackup() const = 0;
};

/// Gives them back. A backup record is outside input; the store is judged whole before a start reads it.
class SaveReader {
public:
    virtual ~SaveReader() = default;
    virtual bool IsBackup() const = 0;

    /// The value under `key`, or `fallback` when there is none.
    template <class T>
    T Optional(const std::string& key, T fallback) const {
        return std::get<T>(Read(key, std::move(fallback), false));
    }

    /// As Optional, but a backup record without the key throws.
    template <class T>
    T Required(const std::string& key, T fallback) const {
        return std::get<T>(Read(key, std::move(fallback), true));
    }

    int NotNegative(int value, std::string_view what) const { return InRange(value, 0, INT32_MAX, what); }

    /// Returns `value`; throws when it lies outside min..max. A backup record and the store are held to the same
    /// limits, the game's own rules.
    template <class T>
    static T InRange(T value, T min, T max, std::string_view what) {
        if (!(value >= min && value <= max)) throw std::runtime_error(fmt::format("Invalid {} {}", what, value));
        return value;
    }

    /// The member with that number, of an enumeration that ends with `last`.
    template <class Enum>
    static Enum Member(int number, Enum last, std::string_view what) {
        return static_cast<Enum>(InRange(number, 0, static_cast<int>(last), what));
    }

private:
    virtual SaveValue Read(const std::string& key, SaveValue fallback, bool isRequired) const = 0;
};

/// A deciphered backup record, by key.
using BackupTable = std::unordered_map<std::string, std::string>;

/// Something that is saved. It lists its keys once to write them and once to read them; the store, the backup
/// record and deletion all follow from that. `slot` is the character slot, unused by what the slots share.
class SaveData {
public:
    virtual void Write(SaveWriter& out, int slot) const = 0;
    virtual void Read(const SaveReader& in, int slot) = 0;

    /// Game code saves through ZorviGameManager::Save, which makes one commit of these writes.
    void SaveToPrefs(EncryptedPrefs& prefs, int slot = 0) const;
    void LoadFromPrefs(const EncryptedPrefs& prefs, int slot = 0);
    void DeleteFromPrefs(EncryptedPrefs& prefs, int slot = 0) const;

    /// "key:value" items, each followed by a tab.
    std::string GetBackupData(int slot = 0) const;
    /// False when the record is incomplete or unsound; this object is then partly overwritten.
    bool RestoreFromBackupData(const BackupTable& table, int slot = 0);

protected:
    ~SaveData() = default;
};

}  // namespace zorvi
