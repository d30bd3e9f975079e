/*
 * Times the encrypted preferences: saving 2000 keys, then opening the store and loading them in a
 * new world together with the texts and tables. Measure fills a scratch folder through Save, and
 * LoadEverything reads that same folder, so the load figure depends on the saves having run first.
 * Key gives both sides the same names.
 */
#include "bench.h"
#include "foundation/foundation.h"
#include "foundation/store/encrypted_prefs.h"
#include "foundation/store/prefs_key.h"
#include "foundation/tables/master_tables.h"
#include "foundation/text/text_manager.h"
#include "support/fake_device.h"
#include "support/scratch_folder.h"

namespace zorvi {
namespace {

constexpr int RUNS = 15;
constexpr int KEYS_OF_A_SAVE = 2000;

std::string Key(int index) {
    return ZorviUtil::GetPrefsKey("P_K_CHR_SKIL_LV", index, 0);
}

void Save(EncryptedPrefs& prefs, int value) {
    SaveScope scope(prefs);
    for (int index = 0; index < KEYS_OF_A_SAVE; ++index) prefs.SaveInt(Key(index), value);
    scope.Commit();
}

void LoadEverything(const std::filesystem::path& folder) {
    support::FakeDevice device;
    KeyValueStore store(folder);
    World world;
    InstallFoundation(world, device, store, LoadReleaseSettings());
    world.Get<TextManager>().Init(Language::Japanese);
    for (const std::string& path : world.resources.List("Texts", ".txt"))
        if (!path.starts_with("Texts/Languages/")) world.Get<MasterTables>().Rows(path);
    for (int index = 0; index < KEYS_OF_A_SAVE; ++index) world.Get<EncryptedPrefs>().LoadInt(Key(index), 0);
}

void Measure(bench::Figures& figures) {
    const support::ScratchFolder folder;
    {
        const ReleaseSettings release = LoadReleaseSettings();
        KeyValueStore store(folder.Path());
        EncryptedPrefs prefs(store, release.PREFS_PASSWORD, release.PREFS_SALT);
        int value = 0;
        // Each run raises the value, so all 2000 entries differ from what the run before stored.
        figures["store_save_2000_changed_ms"] = bench::MedianMilliseconds(RUNS, [&] { Save(prefs, ++value); });
        // Repeats the value that the last run above left, so no entry changes. It has to stay
        // after the changing runs.
        figures["store_save_2000_unchanged_ms"] = bench::MedianMilliseconds(RUNS, [&] { Save(prefs, value); });
    }
    // The block above has ended, so its store is destroyed before another is opened on the folder.
    figures["store_open_and_load_with_tables_ms"] =
        bench::MedianMilliseconds(RUNS, [&] { LoadEverything(folder.Path()); });
}

const bench::Measurement STORE("store", Measure);

}  // namespace
}  // namespace zorvi
