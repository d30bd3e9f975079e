// A master table with a damaged line loads or is refused with an exception.

#include "long/fuzz/save_edits.h"
#include "support/started_game.h"

namespace fuzz {
namespace {

using namespace zorvi;

// Deciphers the tables once, so that each run damages plain text and copies only the tables it
// changes.
struct Subject {
    Subject() {
        for (const std::string& path : game.resources.List("Texts", ".txt"))
            if (!path.starts_with("Texts/Languages"))
                sound[path] = game.Get<TextCipher>().Decode(game.resources.ReadText(path));
    }

    support::StartedGame game;
    std::map<std::string, std::string, std::less<>> sound;
    /// The damaged tables tried.
    Seen tried;
};

void DamageCell(std::string& table, FuzzedDataProvider& input) {
    // Without a separator before the position, npos + 1 wraps to 0, the first cell. In "a\tb\nc",
    // position 2 finds the tab at 1, so the cell b is replaced.
    const size_t begin = table.find_last_of("\t\n", input.ConsumeIntegralInRange<size_t>(0, table.size())) + 1;
    // In the last cell the count is too large, and replace cuts it off at the end of the text.
    table.replace(begin, table.find_first_of("\t\n", begin) - begin, TakeValue(input));
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorvi;
    static fuzz::Subject subject;
    // The keys are views into the static subject's paths, which outlive the run.
    std::map<std::string_view, std::string> damaged;
    for (FuzzedDataProvider input(data, size); input.remaining_bytes() > 0;) {
        const auto& [path, text] = fuzz::TakeOneOf(input, subject.sound);
        // Only the first pick of a table copies the sound text, so later picks add to the damage.
        fuzz::DamageCell(damaged.try_emplace(path, text).first->second, input);
    }
    // An edit may put back the old value, and such a table counts as undamaged.
    std::erase_if(damaged, [&](const auto& table) { return table.second == subject.sound.find(table.first)->second; });
    std::string all;
    for (const auto& [path, text] : damaged) all += fmt::format("{}\n{}\n", path, text);
    if (!subject.tried.First(all)) return 0;

    try {
        const MasterTables tables([&](std::string_view path) {
            const auto found = damaged.find(path);
            return found != damaged.end() ? found->second : subject.sound.at(std::string(path));
        });
        // Each file is reported as present, so only the tables' contents can cause a refusal.
        const MasterData masters(subject.game.Get<ModelContext>(), tables, [](const std::string&) { return true; });
        PlayerCharacterManager(masters).InitProcessPlayerCharacter();
    } catch (const std::exception&) {
        // This is the start-up's error box.
    }
    return 0;
}
