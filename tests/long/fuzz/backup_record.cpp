// Whatever record restores must also load at the next start, and take each of its characters into a dungeon.

#include "model/saves/backup_record.h"

#include <iostream>

#include <fmt/format.h>

#include "long/fuzz/save_edits.h"
#include "support/playtest/script.h"

namespace fuzz {
namespace {

using namespace playtest;

struct Subject {
    Subject() {
        Script script(session, std::cerr);
        for (const char* line : {"given hero", "given veteran"}) script.Execute(line);
        const BackupTable table = ParseBackupRecord(Cipher().Decode(session.Game().MakeBackupData()));
        sound.insert(table.begin(), table.end());
        for (const auto& [key, value] : sound) keys.Add(key);
    }

    const TextCipher& Cipher() { return session.GetWorld().Get<TextCipher>(); }

    /// Each start is one of many, so it skips the title.
    Session session{{.scene = "ServicesOnly"}};
    std::map<std::string, std::string> sound;
    KeyFamilies keys;
    /// The records tried, and what has been taken into the dungeon, as backup records.
    Seen tried, entered;
};

std::string DamagedRecord(const Subject& subject, FuzzedDataProvider& input) {
    auto table = subject.sound;
    do {
        const std::string& key = subject.keys.Take(input);
        table[key] = TakeValue(input);
        if (input.ConsumeIntegral<uint8_t>() == 255) table.erase(key);
    } while (input.remaining_bytes() > 0);
    std::string record;
    for (const auto& [key, value] : table) record += fmt::format("{}:{}\t", key, value);
    return record;
}

/// As a departure from the town does, without the town: to the dungeon and floor that its dialog offers first.
void EnterDungeon(Session& session, int slot) {
    PlayerCharacterManager& slots = session.Game().PlayerCharacterManager();
    slots.SelectPlayerCharacter(slot);
    if (!slots.IsSelected()) return;
    DungeonManager& dungeons = slots.CurrentPlayerCharacter().DungeonManager;
    dungeons.SetDepartureInfo(dungeons.LastSelectedDungeonType, dungeons.LastSelectedStartLevel);
    session.GetWorld().scenes.Load("DungeonScene");
    if (!session.RunUntil([&] { return session.GetWorld().FindWithTag("Player") != nullptr; }))
        throw Failure("the hero never came");
    session.Run(0.3f);
}

}  // namespace
}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Subject subject;
    FuzzedDataProvider input(data, size);
    playtest::Session& session = subject.session;
    const std::string record = subject.Cipher().Encode(DamagedRecord(subject, input));
    if (!subject.tried.First(record)) return 0;
    if (!session.Game().RestoreFromBackupData(record, "250101000000001")) return 0;

    session.Kill();
    if (!session.Game().IsStarted()) throw playtest::Failure("a restored record does not load");
    // Most damage is dropped or mended on the way in, and what is left has often been in the dungeon already.
    if (!subject.entered.First(session.Game().MakeBackupData())) return 0;
    for (int slot = 0; slot < 3; ++slot) fuzz::EnterDungeon(session, slot);
    session.Kill();
    return 0;
}
