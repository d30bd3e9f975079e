// A store with damaged values loads or is refused with an exception, and what loads can be saved and loaded again.

#include <fmt/ranges.h>

#include "long/fuzz/save_edits.h"
#include "support/heroes.h"
#include "support/started_game.h"

namespace fuzz {
namespace {

using namespace zorvi;

/// The wallet and the slots, as they would be saved, in one line.
class SavedForm : public SaveWriter {
public:
    explicit SavedForm(const PlayerData& data) {
        data.wallet.Write(*this);
        data.slots.Write(*this);
    }

    void Write(const std::string& key, const SaveValue& value) override {
        text += key;
        std::visit([&](const auto& plain) { text += fmt::format("\t{}\n", Plain(plain)); }, value);
    }
    bool IsBackup() const override { return false; }

    std::string text;

private:
    template <class T>
    static const T& Plain(const T& value) {
        return value;
    }
    static int64_t Plain(const DateTime& value) { return value.ToBinary({}); }
};

struct Subject : SaveWriter {
    Subject() {
        support::MakeWellPlayed(game.Hero());
        game.Game().Save(SavePoint::Town);
        game.Game().PlayerInfo().Write(*this);
        game.Game().PlayerCharacterManager().Write(*this);
    }

    void Write(const std::string& key, const SaveValue&) override { keys.Add(key); }
    bool IsBackup() const override { return false; }

    PlayerData Load() {
        StoredSave stored(game.Get<EncryptedPrefs>());
        game.Game().ConfigManager().LoadStoredValues();
        return {game.Game().Masters(), game.Get<EncryptedPrefs>(), game.Game().ConfigManager(), stored};
    }

    support::StartedGame game;
    KeyFamilies keys;
    /// The damage tried, and what has been saved and loaded again.
    Seen tried, resaved;
};

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Subject subject;
    std::map<std::string, std::string> damage;
    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        const std::string& key = subject.keys.Take(input);
        damage[key] = fuzz::TakeValue(input);
    }
    if (!subject.tried.First(fmt::format("{}", damage))) return 0;

    auto& prefs = subject.game.Get<zorvi::EncryptedPrefs>();
    const zorvi::SaveScope neverCommitted(prefs);
    for (const auto& [key, value] : damage) prefs.SaveString(key, value);

    std::optional<zorvi::PlayerData> loaded;
    try {
        loaded.emplace(subject.Load());
    } catch (const std::exception&) {
        return 0;
    }
    // Most damage is dropped or mended on the way in, and what is left has often been saved before.
    if (!subject.resaved.First(fuzz::SavedForm(*loaded).text)) return 0;
    loaded->Save(zorvi::SavePoint::Slots);
    subject.Load();
    return 0;
}
