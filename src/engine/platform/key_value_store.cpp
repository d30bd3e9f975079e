/*
 * Keeps pairs of strings in one SQLite table, in a file under a locked folder or in memory.
 * KeyValueStore passes its calls to Database, which runs the statements and turns SQLite's
 * failures into exceptions. Set, Delete and DeleteAll first refuse a sealed store. Transaction
 * wraps writes in savepoints that may nest, and undoes them on destruction unless they were
 * committed. The connection is opened without SQLite's own mutex, so two threads must not use one
 * store at once.
 */
#include "engine/platform/key_value_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

/// Keeps a folder to one store. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor < 0) throw StoreError(fmt::format("The data folder {} cannot be opened", folder.string()));
        // The lock belongs to this open descriptor, so closing it lets go. LOCK_NB makes a second
        // store fail at once instead of waiting.
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
        close(descriptor);
        throw StoreError(fmt::format("Another copy of the game is already using {}", folder.string()));
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

struct SqliteRelease {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, SqliteRelease>;
using Arguments = std::initializer_list<std::string_view>;

}  // namespace

class KeyValueStore::Database {
    // Members are destroyed from the last to the first: the statements, then the connection, which
    // SQLite does not close while statements remain, then the lock. So the file is closed before
    // another process can take the folder.
    std::optional<FolderLock> lock;
    std::string file;
    std::unique_ptr<sqlite3, SqliteRelease> connection;
    int openTransactions = 0;

public:
    Statement select, upsert, remove, all;
    bool isSealed = false;

    /// Nothing is written to the file, not even on closing it, until every row of it has been read.
    explicit Database(const std::optional<std::filesystem::path>& folder)
        : file(folder ? (*folder / "prefs.db").string() : ":memory:") {
        if (folder) lock.emplace(*folder);
        Open();
        Run("PRAGMA journal_mode = WAL");
        // In write-ahead mode this syncs the journal at each commit, so that a finished write
        // survives a loss of power.
        Run("PRAGMA synchronous = FULL");
        Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
        select = Prepare("SELECT value FROM prefs WHERE key = ?1");
        // Most of a save is as it was, and what is left alone costs no disk write.
        upsert =
            Prepare("INSERT INTO prefs VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2 WHERE value <> ?2");
        remove = Prepare("DELETE FROM prefs WHERE key = ?1");
        all = Prepare("SELECT key, value FROM prefs ORDER BY key");
        // The quick check looks at the pages, not inside the cells.
        Rows();
        // Reached only once the rows have been read; a throw before this leaves the journal
        // unmerged when the connection closes.
        KeepAsItIsOnClosing(false);
    }

    std::vector<std::pair<std::string, std::string>> Rows() {
        std::vector<std::pair<std::string, std::string>> rows;
        while (sqlite3_step(all.get()) == SQLITE_ROW) rows.emplace_back(Column(0), Column(1));
        // The loop also ends on an error, which the reset then reports.
        Check(sqlite3_reset(all.get()));
        return rows;
    }

    void RefuseIfSealed() const {
        if (isSealed) throw StoreError(fmt::format("{} takes no writes, so that it stays as it was", file));
    }

    void Seal() {
        isSealed = true;
        KeepAsItIsOnClosing(true);
    }

    /// Gives the first cell of the result, if there is one.
    std::optional<std::string> Run(const Statement& statement, Arguments arguments) {
        // After some failures SQLite drops the whole transaction. What follows must not then be stored piecemeal.
        if (openTransactions > 0 && sqlite3_get_autocommit(connection.get()))
            throw StoreError(fmt::format("{}: the save was given up after a failed write", file));
        // SQLite numbers parameters from 1. An empty view may hold a null pointer, which would
        // bind NULL and not an empty text. SQLITE_STATIC copies nothing, so the caller's text must
        // last until the step is done.
        int index = 0;
        for (const std::string_view text : arguments)
            sqlite3_bind_text64(statement.get(), ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        std::optional<std::string> cell;
        // One step is enough: a plain write runs to its end in it, and a query gives its first
        // row. The cell is copied before the reset, which invalidates its text.
        if (sqlite3_step(statement.get()) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
            cell.emplace(text ? text : "", sqlite3_column_bytes(statement.get(), 0));
        }
        Check(sqlite3_reset(statement.get()));
        return cell;
    }

    // Only the first statement in `sql` is compiled; a string with two needs sqlite3_exec, as in
    // RollBack.
    std::optional<std::string> Run(const char* sql) { return Run(Prepare(sql), {}); }

    void Begin() {
        // Nested levels share the name, as SQLite takes it to mean the innermost savepoint.
        Run("SAVEPOINT scope");
        ++openTransactions;
    }

    void Commit() {
        // If this throws, the count stays as it was and Transaction stays open, so its destructor
        // rolls back.
        Run("RELEASE scope");
        --openTransactions;
    }

    /// This can only fail when SQLite has rolled back already.
    void RollBack() noexcept {
        // With two levels open, the count falls to 1 and only the inner writes are undone;
        // ROLLBACK TO leaves its savepoint in place, so RELEASE removes it. At the last level the
        // whole transaction ends.
        const char* sql = --openTransactions == 0 ? "ROLLBACK" : "ROLLBACK TO scope; RELEASE scope";
        sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
    }

private:
    void Open() {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite can hand back a connection even when opening fails, and that one must be closed
        // too, so it is owned before the check.
        connection.reset(opened);
        Check(result);
        KeepAsItIsOnClosing(true);
        if (Run("PRAGMA quick_check(1)") != "ok") Check(SQLITE_CORRUPT);
    }

    /// Closing a file in write-ahead mode otherwise moves its journal into it.
    void KeepAsItIsOnClosing(bool isKept) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isKept ? 1 : 0, nullptr);
    }

    std::string Column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), index));
        return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(all.get(), index))};
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    void Check(int result) const {
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
            throw StoreDamaged(fmt::format("{} is damaged, and has been left as it is", file));
        if (result != SQLITE_OK) throw StoreError(fmt::format("{}: {}", file, sqlite3_errstr(result)));
    }
};

KeyValueStore::KeyValueStore() : database(std::make_unique<Database>(std::nullopt)) {}
KeyValueStore::KeyValueStore(const std::filesystem::path& folder) : database(std::make_unique<Database>(folder)) {}
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

KeyValueStore KeyValueStore::Damaged(std::string why) {
    // An empty store in memory: reads find nothing and writes throw.
    KeyValueStore store;
    store.Seal();
    store.damage = std::move(why);
    return store;
}

KeyValueStore KeyValueStore::Open(const std::filesystem::path& folder) {
    try {
        // Only damage is turned into a sealed store. A folder that is in use still throws to the
        // caller.
        return KeyValueStore(folder);
    } catch (const StoreDamaged& error) {
        return Damaged(error.what());
    }
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    return database->Run(database->select, {key});
}
void KeyValueStore::Set(std::string_view key, std::string_view value) {
    database->RefuseIfSealed();
    database->Run(database->upsert, {key, value});
}
void KeyValueStore::Delete(std::string_view key) {
    database->RefuseIfSealed();
    database->Run(database->remove, {key});
}
void KeyValueStore::DeleteAll() {
    database->RefuseIfSealed();
    database->Run("DELETE FROM prefs");
}
int KeyValueStore::Count() const {
    // The query gives a row even for an empty table, so there is a value to read.
    return std::stoi(database->Run("SELECT count(*) FROM prefs").value());
}
std::vector<std::pair<std::string, std::string>> KeyValueStore::Rows() const {
    return database->Rows();
}
void KeyValueStore::Seal() {
    database->Seal();
}

// Keeps a reference, so the store has to outlive the transaction and must not be moved meanwhile.
KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store(store) {
    store.database->Begin();
}

KeyValueStore::Transaction::~Transaction() {
    if (open) store.database->RollBack();
}

void KeyValueStore::Transaction::Commit() {
    // A second Commit does nothing.
    if (open) store.database->Commit();
    open = false;
}

}  // namespace engine
