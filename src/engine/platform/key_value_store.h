#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A persistent map from text to text. A write has reached the disk when it returns, unless a Transaction is open.
/// Every operation throws StoreError when it fails.
class KeyValueStore {
public:
    /// A store that lives in memory only.
    KeyValueStore();
    /// Opens or creates prefs.db in `folder`. Throws when another store has that folder open, or when the file is
    /// damaged, which is then left as it is.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();
    int Count() const;

    /// Writes made while one of these lives reach the disk together or not at all.
    /// Transactions nest; the outermost commits. Leaving one without Commit() undoes its writes.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Throws StoreError when the disk refuses; what was stored before is then intact.
        void Commit();

    private:
        KeyValueStore& store;
        bool open = true;
    };

private:
    class Database;
    std::unique_ptr<Database> database;
};

}  // namespace engine
