/*
 * Carries one list of keys and values to several destinations. SaveData's public methods each pick
 * a writer or reader and hand it to the object's own Write or Read, which names the keys. Values
 * travel as a SaveValue, and the alternative it holds decides which typed call stores, loads or
 * parses it. Text coming in from either source goes through SoundText before the object gets it.
 */
#include "model/saves/save_data.h"

#include <algorithm>

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

// Inherits the call operator of each lambda given, so std::visit picks the case by type. An exact
// match beats a conversion, which keeps a bool out of the int case.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Lets the compiler work out the lambda types from a braced list of them.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// No text that the game stores is long or holds a control character.
SaveValue SoundText(SaveValue value, const std::string& key) {
    constexpr size_t LONGEST_TEXT = 1000;
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Where char is signed, the bytes of non-ASCII UTF-8 are negative, and the test for c >= 0
        // keeps them from counting as control characters. Tabs and line breaks are refused, so a
        // loaded text cannot hold the tab that ends a backup item.
        const bool hasControl = std::ranges::any_of(*text, [](char c) { return (c >= 0 && c < ' ') || c == 0x7F; });
        // The limit counts bytes, not letters: 1000 pass and 1001 throw.
        if (text->size() > LONGEST_TEXT || hasControl) throw std::runtime_error("Invalid text under " + key);
    }
    return value;
}

class PrefsWriter final : public SaveWriter {
public:
    explicit PrefsWriter(EncryptedPrefs& prefs) : prefs(prefs) {}

    bool IsBackup() const override { return false; }
    void Write(const std::string& key, const SaveValue& value) override {
        std::visit(Overloaded{
                       [&](bool flag) { prefs.SaveBool(key, flag); },
                       [&](int number) { prefs.SaveInt(key, number); },
                       [&](uint32_t number) { prefs.SaveUInt(key, number); },
                       [&](int64_t number) { prefs.SaveLong(key, number); },
                       [&](float number) { prefs.SaveFloat(key, number); },
                       [&](const std::string& text) { prefs.SaveString(key, text); },
                       [&](DateTime date) { prefs.SaveDateTime(key, date); },
                   },
                   value);
    }

private:
    EncryptedPrefs& prefs;
};

// Uses Write as a list of keys and ignores the values. Only keys that the object would write in
// its present state are deleted, so rows of entries it no longer holds stay behind.
class PrefsEraser final : public SaveWriter {
public:
    explicit PrefsEraser(EncryptedPrefs& prefs) : prefs(prefs) {}

    bool IsBackup() const override { return false; }
    void Write(const std::string& key, const SaveValue&) override { prefs.DeleteKey(key); }

private:
    EncryptedPrefs& prefs;
};

class PrefsReader final : public SaveReader {
public:
    explicit PrefsReader(const EncryptedPrefs& prefs) : prefs(prefs) {}

    bool IsBackup() const override { return false; }

private:
    // The fallback serves twice: its type selects the load call and its value is what that call
    // gets as default. The result keeps the same alternative, which the std::get in Optional and
    // Required depends on. The required flag is ignored here, so both act alike on the store.
    SaveValue Read(const std::string& key, SaveValue fallback, bool) const override {
        return SoundText(
            std::visit(Overloaded{
                           [&](bool flag) -> SaveValue { return prefs.LoadBool(key, flag); },
                           [&](int number) -> SaveValue { return prefs.LoadInt(key, number); },
                           [&](uint32_t number) -> SaveValue { return prefs.LoadUInt(key, number); },
                           [&](int64_t number) -> SaveValue { return prefs.LoadLong(key, number); },
                           [&](float number) -> SaveValue { return prefs.LoadFloat(key, number); },
                           [&](const std::string& text) -> SaveValue { return prefs.LoadString(key, text); },
                           [&](DateTime date) -> SaveValue { return prefs.LoadDateTime(key, date); },
                       },
                       fallback),
            key);
    }

    const EncryptedPrefs& prefs;
};

class BackupWriter final : public SaveWriter {
public:
    bool IsBackup() const override { return true; }
    void Write(const std::string& key, const SaveValue& value) override {
        // The generic lambda is compiled once for each alternative, so the ConvertBackupData
        // overload follows the value's real type.
        record += std::visit([&](const auto& typed) { return ZorviUtil::ConvertBackupData(key, typed); }, value);
        // The separator also follows the last item, so records of several objects can be joined by
        // plain concatenation.
        record += CO::BACKUP_DATA_SEPARATOR;
    }

    std::string record;
};

class BackupReader final : public SaveReader {
public:
    // Keeps a reference, so the table must outlive the reader.
    explicit BackupReader(const BackupTable& table) : table(table) {}

    bool IsBackup() const override { return true; }

private:
    SaveValue Read(const std::string& key, SaveValue fallback, bool isRequired) const override {
        // An entry that is present but does not parse throws; the fallback covers absence only.
        if (const auto found = table.find(key); found != table.end())
            return SoundText(ParseLike(fallback, found->second), key);
        if (isRequired) throw std::runtime_error("Backup data has no " + key);
        return fallback;
    }

    // Only the type held by the example matters; its value is never used.
    static SaveValue ParseLike(const SaveValue& example, const std::string& text) {
        using namespace ZorviUtil;
        return std::visit(Overloaded{
                              [&](bool) -> SaveValue { return RestoreBackupDataToBool(text); },
                              [&](int) -> SaveValue { return RestoreBackupDataToInt(text); },
                              [&](uint32_t) -> SaveValue { return RestoreBackupDataToUInt(text); },
                              [&](int64_t) -> SaveValue { return RestoreBackupDataToLong(text); },
                              [&](float) -> SaveValue { return RestoreBackupDataToFloat(text); },
                              [&](const std::string&) -> SaveValue { return RestoreBackupDataToString(text); },
                              [&](DateTime) -> SaveValue { return RestoreBackupDataToDateTime(text); },
                          },
                          example);
    }

    const BackupTable& table;
};

}  // namespace

void SaveData::SaveToPrefs(EncryptedPrefs& prefs, int slot) const {
    PrefsWriter writer(prefs);
    Write(writer, slot);
}

void SaveData::LoadFromPrefs(const EncryptedPrefs& prefs, int slot) {
    Read(PrefsReader(prefs), slot);
}

void SaveData::DeleteFromPrefs(EncryptedPrefs& prefs, int slot) const {
    PrefsEraser eraser(prefs);
    // Must run while the object still holds the entries whose rows are to go, since Write derives
    // the keys from them.
    Write(eraser, slot);
}

std::string SaveData::GetBackupData(int slot) const {
    BackupWriter writer;
    Write(writer, slot);
    // The move is spelled out because a member of a local object is not moved on return by itself.
    return std::move(writer.record);
}

bool SaveData::RestoreFromBackupData(const BackupTable& table, int slot) {
    try {
        // Fields are assigned as they are read, so an exception halfway leaves the earlier ones
        // changed. Callers have to check the result before using the object.
        Read(BackupReader(table), slot);
        return true;
    } catch (const std::exception& error) {
        ZorviUtil::DebugMessage(error.what(), DebugMessageType::Error);
        return false;
    }
}

}  // namespace zorvi
