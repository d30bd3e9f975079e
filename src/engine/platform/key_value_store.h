#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is not what a store wrote: it is left as it is.
class StoreDamaged : public StoreError {
public:
    using StoreError::StoreError;
};

/// A persistent map from text to text. A write has reached the disk when it returns, unless a Transaction is open.
/// Every operation throws StoreError when it fails.
class KeyValueStore {
public:
    /// A store that lives in memory only.
    KeyValueStore();
    /// Opens or creates prefs.db in `folder`. Throws when another store has that folder open, or StoreDamaged when
    /// any row of the file cannot be read, which is then left as it is.
    explicit KeyValueStore(const std::filesystem::path& folder);
    /// In place of a store whose file was found damaged: it holds nothing, takes no writes, and tells why.
    static KeyValueStore Damaged(std::string why);
    /// As the constructor, but a damaged file gives a Damaged() store, so that the game can tell the player.
    static KeyValueStore Open(const std::filesystem::path& folder);
    KeyValueStore(KeyValueStore&&) noexcept;
    ~KeyValueStore();

    std::optional<std::string> Get(std::string_view key) const;
    void Set(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();
    int Count() const;
    /// Every row, in the order of their keys.
    std::vector<std::pair<std::string, std::string>> Rows() const;

    /// From now on every write throws StoreError, and closing the store leaves its file and journal byte for byte
    /// as they are. For a store whose contents the game has refused.
    void Seal();
    /// Why the file was found damaged, for a store made by Damaged().
    const std::optional<std::string>& Damage() const { return damage; }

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
    std::optional<std::string> damage;
};

}  // namespace engine
