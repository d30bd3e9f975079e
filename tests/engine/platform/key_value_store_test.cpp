/*
 * Checks that the store keeps what was committed, whole or not at all. Most tests write to a
 * scratch folder, and many then bring in a killed process, a file limit, a full disk or damaged
 * bytes to see what is left. A folder takes one open store at a time, so inner scopes close one
 * store before the next opens.
 */
#include "engine/platform/key_value_store.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/platform/signals.h"
#include "support/full_disk.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

using support::FullDisk;
using support::ScratchFolder;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Writes the keys 0 to count - 1 in one transaction. If a Set throws, Commit is not reached and
// the transaction's end undoes them all.
void Fill(KeyValueStore& store, int count, const std::string& value) {
    KeyValueStore::Transaction transaction(store);
    for (int index = 0; index < count; ++index) store.Set(std::to_string(index), value);
    transaction.Commit();
}

TEST(KeyValueStore, KeepsItsEntriesFromOneRunToTheNext) {
    const ScratchFolder folder;
    {
        KeyValueStore store(folder.Path());
        store.Set("kept", "old");
        // The quote would end a string in a statement put together as text, so this value must be
        // passed apart from it.
        store.Set("kept", "'); DROP TABLE prefs; --");
        store.Set("empty", {});
        store.Set("gone", "1");
        store.Delete("gone");
    }
    KeyValueStore store(folder.Path());
    EXPECT_EQ(store.Get("kept"), "'); DROP TABLE prefs; --");
    // An empty value is an entry, unlike a missing key, which gives nullopt.
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_EQ(store.Get("gone"), std::nullopt);
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0);
}

TEST(KeyValueStore, ATransactionLeftWithoutCommitUndoesItsOwnWritesAndThoseWithin) {
    KeyValueStore store;
    store.Set("0", "before");
    {
        KeyValueStore::Transaction outer(store);
        store.DeleteAll();
        // Fill commits a transaction of its own, but within the outer one, whose end without
        // Commit undoes it too.
        Fill(store, 2, "committed within");
    }
    EXPECT_EQ(store.Get("0"), "before");
    EXPECT_EQ(store.Count(), 1);

    KeyValueStore::Transaction outer(store);
    store.Set("0", "outer");
    {
        KeyValueStore::Transaction inner(store);
        store.Set("0", "inner");
    }
    outer.Commit();
    EXPECT_EQ(store.Get("0"), "outer");
}

TEST(KeyValueStoreDeathTest, AKillInTheMiddleOfASaveLeavesTheSaveBefore) {
    const ScratchFolder folder;
    // Runs in the child process that EXPECT_EXIT starts. SIGKILL runs no destructor, so the outer
    // transaction is neither committed nor undone by the program, and opening the folder later has
    // to drop its 5 MB.
    const auto saveAndDie = [&] {
        KeyValueStore store(folder.Path());
        Fill(store, 10, "first");
        KeyValueStore::Transaction unfinished(store);
        Fill(store, 500, std::string(10'000, 'x'));  // More than the page cache holds, so that part reaches the disk.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    const KeyValueStore store(folder.Path());
    EXPECT_EQ(store.Count(), 10);
    EXPECT_EQ(store.Get("9"), "first");
}

TEST(KeyValueStoreDeathTest, AWritePastTheLimitOnAFilesSizeIsReportedAndThePreviousSaveKept) {
    const ScratchFolder folder;
    const auto saveBeyondTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);  // As the system starts a program, whatever the one that runs the tests did.
        // The default for SIGXFSZ ends the process. Only with that changed does the write come
        // back as an error that can be thrown.
        SetUpSignals();
        KeyValueStore store(folder.Path());
        Fill(store, 10, "first");
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowered after the first save, so the limit of 100,000 bytes strikes only the second, of
        // 5 MB.
        limit.rlim_cur = 100'000;
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            Fill(store, 500, std::string(10'000, 'x'));
        } catch (const StoreError& error) {
            fmt::print(stderr, "refused: {}\n", error.what());
            std::exit(0);
        }
        std::exit(1);
    };
    EXPECT_EXIT(saveBeyondTheLimit(), testing::ExitedWithCode(0), "refused: ");

    const KeyValueStore store(folder.Path());
    EXPECT_EQ(store.Count(), 10);
    EXPECT_EQ(store.Get("9"), "first");
}

TEST(KeyValueStore, AFullDiskIsReportedAndCostsNothingThatWasSaved) {
    const ScratchFolder folder;
    KeyValueStore store(folder.Path());
    Fill(store, 10, "first");
    {
        const FullDisk full(100'000);
        EXPECT_THROW(store.Set("0", std::string(200'000, 'x')), StoreError);
        EXPECT_THROW(Fill(store, 200, std::string(1000, 'x')), StoreError);

        // Even a caller that ignores the failure cannot store half of its save.
        KeyValueStore::Transaction careless(store);
        EXPECT_THROW(Fill(store, 500, std::string(10'000, 'x')), StoreError);
        // After the failed Fill the transaction is spoilt: even a small write and the commit are
        // refused, or this value would be stored without the rest.
        EXPECT_THROW(store.Set("0", "second half"), StoreError);
        EXPECT_THROW(careless.Commit(), StoreError);
    }
    EXPECT_EQ(store.Count(), 10);
    EXPECT_EQ(store.Get("0"), "first");
    // With the space back, the same store works on without being opened again.
    Fill(store, 20, "later");
    EXPECT_EQ(store.Get("19"), "later");
}

TEST(KeyValueStore, ASecondCopyOnTheSameFolderIsRefused) {
    const ScratchFolder folder;
    const KeyValueStore first(folder.Path());
    EXPECT_THAT([&] { KeyValueStore second(folder.Path()); }, ThrowsMessage<StoreError>(HasSubstr("Another copy")));
}

TEST(KeyValueStore, ADamagedFileIsReportedAndLeftAsItIs) {
    const ScratchFolder original;
    {
        KeyValueStore store(original.Path());
        Fill(store, 1000, "a value of some length");
    }
    const std::string sound = original.Read("prefs.db");
    // No database, half a database, and one whose start is intact while the 4096 bytes from 12288
    // on are overwritten.
    const std::string damaged[] = {"not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(3 * 4096, 4096, 4096, '\xAA')};
    for (const std::string& bytes : damaged) {
        const ScratchFolder folder;
        folder.Write("prefs.db", bytes);
        EXPECT_THAT([&] { KeyValueStore store(folder.Path()); }, ThrowsMessage<StoreError>(HasSubstr("damaged")));
        EXPECT_TRUE(folder.Read("prefs.db") == bytes);
    }
}

TEST(KeyValueStore, ASealedStoreTakesNoWritesAndLeavesItsFileAndJournalAsTheyWere) {
    const ScratchFolder folder;
    {
        KeyValueStore store(folder.Path());
        Fill(store, 100, "in the file");
    }
    {
        KeyValueStore store(folder.Path());
        store.Set("late", "in the journal");
        store.Seal();
    }
    const std::string file = folder.Read("prefs.db"), journal = folder.Read("prefs.db-wal");
    // Without entries in the journal the comparison at the end would prove little.
    ASSERT_FALSE(journal.empty());
    {
        KeyValueStore store(folder.Path());
        const auto rows = store.Rows();
        EXPECT_EQ(rows.size(), 101u);
        EXPECT_EQ(rows.front(), (std::pair<std::string, std::string>{"0", "in the file"}));
        // Sealed before any write, so closing must not move the journal's entry into the file.
        // Reads still see that entry.
        store.Seal();
        EXPECT_THROW(store.Set("0", "changed"), StoreError);
        EXPECT_THROW(store.Delete("0"), StoreError);
        EXPECT_THROW(store.DeleteAll(), StoreError);
        EXPECT_EQ(store.Get("late"), "in the journal");
    }
    EXPECT_TRUE(folder.Read("prefs.db") == file);
    EXPECT_TRUE(folder.Read("prefs.db-wal") == journal);
}

TEST(KeyValueStore, OpeningADamagedFileGivesAnEmptySealedStoreThatSaysWhy) {
    const ScratchFolder folder;
    folder.Write("prefs.db", "not a database at all");
    // Where the constructor throws, Open gives back a store that is empty, refuses writes and
    // holds the reason in Damage.
    KeyValueStore store = KeyValueStore::Open(folder.Path());
    ASSERT_TRUE(store.Damage());
    EXPECT_THAT(*store.Damage(), HasSubstr("damaged"));
    EXPECT_TRUE(store.Rows().empty());
    EXPECT_THROW(store.Set("key", "value"), StoreError);
    EXPECT_FALSE(KeyValueStore::Open(ScratchFolder().Path()).Damage());
}

}  // namespace
}  // namespace engine
