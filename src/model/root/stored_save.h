#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "foundation/store/encrypted_prefs.h"

namespace zorvi {

class PlayerCharacterManager;

/// The store as a start finds it, read whole and judged before anything is written to it. The parts of the save
/// are loaded from it one family at a time, with strict loads. A family is stored whole or not at all, and every row
/// belongs to one. Each step throws SaveDamaged at the first fault it finds.
class StoredSave {
public:
    explicit StoredSave(const EncryptedPrefs& prefs);

    /// A new game: there is nothing to lose.
    bool IsEmpty() const { return rows.empty(); }

    /// Runs `load`, and takes any failure of it for damage. The family is what `load` asks for, and rows of the
    /// shapes that `leftovers` then gives: those that a longer list once wrote, past the end of the one stored now.
    void Load(std::string_view family, const std::function<void()>& load,
              const std::function<std::set<std::string>()>& leftovers = {});

    /// Throws when a row belongs to none of the families loaded.
    void Finish() const;

    /// Every digit run of the key as "#": the shape that a key has for any slot, index or id.
    static std::string Shape(std::string_view key);
    /// The shapes of every key that these slots can write, rows of their lists included.
    static std::set<std::string> SlotShapes(const PlayerCharacterManager& slots);

private:
    const EncryptedPrefs& prefs;
    std::map<std::string, std::string> rows;
    std::set<std::string> accounted;
};

}  // namespace zorvi
