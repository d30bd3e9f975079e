/*
 * Proves that the stored rows make up a whole save and nothing more. The constructor takes one
 * copy of the rows, and each Load runs a loader, compares the keys it asked for with that copy and
 * marks the matching rows as accounted for. Finish belongs after the last Load, since it throws
 * for a row that is still unmarked. Shape and SlotShapes let rows from a longer list be recognised
 * without knowing how long it was.
 */
#include "model/root/stored_save.h"

#include <cctype>

#include <fmt/format.h>

#include "foundation/co.h"
#include "model/characters/player_character_manager.h"

namespace zorvi {
namespace {

class KeyShapes final : public SaveWriter {
public:
    bool IsBackup() const override { return false; }
    void Write(const std::string& key, const SaveValue&) override { shapes.insert(StoredSave::Shape(key)); }

    std::set<std::string> shapes;
};

}  // namespace

StoredSave::StoredSave(const EncryptedPrefs& prefs) : prefs(prefs), rows(prefs.LoadAll()) {}

void StoredSave::Load(std::string_view family, const std::function<void()>& load,
                      const std::function<std::set<std::string>()>& leftovers) {
    EncryptedPrefs::StrictLoads strict(prefs);
    std::set<std::string> shapes;
    try {
        load();
        if (leftovers) shapes = leftovers();
    } catch (const SaveDamaged&) {
        // Passes on as it is, so its message does not gain the family's prefix as other errors do
        // below.
        throw;
    } catch (const std::exception& error) {
        throw SaveDamaged(fmt::format("The {} do not read: {}", family, error.what()));
    }
    const std::set<std::string> asked = strict.TakeKeys();

    // Leftovers match by shape: if the loader asked for "item_0" and "item_1", a stored "item_7"
    // also counts as found.
    for (const std::string& key : asked) shapes.insert(Shape(key));
    std::vector<std::string> found, missing;
    for (const std::string& key : asked) (rows.contains(key) ? found : missing).push_back(key);
    for (const auto& [key, value] : rows)
        if (!asked.contains(key) && shapes.contains(Shape(key))) found.push_back(key);

    // With no row at all the family is simply absent, which is allowed. One found row, even a
    // leftover, makes each asked key compulsory.
    if (found.empty()) return;
    if (!missing.empty())
        throw SaveDamaged(fmt::format("The {} are not whole: {} is missing", family, missing.front()));
    accounted.insert(found.begin(), found.end());
}

void StoredSave::Finish() const {
    for (const auto& [key, value] : rows)
        if (!accounted.contains(key)) throw SaveDamaged("A row of the save is of nothing that the game stores");
}

std::string StoredSave::Shape(std::string_view key) {
    std::string shape;
    // A digit run adds one mark only, so "a12_3" becomes "a#_#". The cast matters because isdigit
    // is undefined for negative char values.
    for (const char c : key)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            shape += c;
        else if (shape.empty() || shape.back() != '#')
            shape += '#';
    return shape;
}

std::set<std::string> StoredSave::SlotShapes(const PlayerCharacterManager& slots) {
    if (slots.Items.empty()) return {};
    // A copy of a stored slot with something in each of its lists writes a row of every kind. A new slot would draw
    // a dungeon seed from the world's random source, and so change the run that follows.
    const auto specimen = slots.Items.front()->Clone();
    specimen->ItemManager.ListItem.Add(specimen->masters.ItemManagerMaster.ListItem[0]->Clone());
    BuffInfo buff;
    buff.Items.emplace_back();
    specimen->BuffManager.Items.push_back(std::move(buff));

    KeyShapes keys;
    for (int index = 0; index < std::ssize(slots.Items); ++index) specimen->Write(keys, index);
    return std::move(keys.shapes);
}

}  // namespace zorvi
