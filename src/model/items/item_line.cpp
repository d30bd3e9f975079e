/*
 * Turns table rows into items, and owned items into save lines and back. A save line holds just
 * what can differ between owned pieces; the rest comes from a master copy, which the loaded cells
 * then overwrite. The writer and the reader must agree on cell order, cell counts and separator,
 * so a new cell has to be added to both.
 */
#include "model/items/item_line.h"

#include "foundation/co.h"
#include "foundation/zorvi_util.h"

namespace zorvi {
namespace {

// The list holds the accepted cell counts, one for each layout; a row of any other size throws
// before a cell is read.
void RequireCellCount(const TableRow& row, std::initializer_list<int> counts) {
    if (std::ranges::count(counts, row.Count()) == 0) throw std::runtime_error("GetItemInstance invalid line count");
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

ItemPtr GetItemInstanceForMaster(const ItemContext& context, const TableRow& row) {
    RequireCellCount(row, {CO::CSV_COLUMN_COUNT_OF_MASTER_GENERAL, CO::CSV_COLUMN_COUNT_OF_MASTER_EQUIP});
    const ItemType type = row.EnumAnyCase<ItemType>(CO::CSV_INDEX_ITEM_TYPE);
    if (type == ItemType::Weapon) return std::make_shared<ItemWeapon>(context, row);
    if (type == ItemType::Protector) return std::make_shared<ItemProtector>(context, row);
    return std::make_shared<ItemGeneral>(context, row);
}

// The cells are appended in the order that the CSV_INDEX_OWN_ITEM constants expect. The rare
// content ids can share one cell because commas part them, not the bar that ends a cell.
std::string ToOwnItemLine(const ItemBase& item) {
    std::string line =
        fmt::format("{}|{}|{}|{}|", item.ID, item.Count, FlagText(item.IsLock), FlagText(item.IsConfirmed));
    if (item.IsEquipment()) line += fmt::format("{}|{}|", item.RefineryValue, item.RareContentIDCsv);
    if (const auto weapon = item.As<ItemWeapon>()) line += fmt::format("{}|", EnumName(weapon->ElementType));
    return line;
}

ItemPtr GetItemInstanceForOwnItem(std::string_view line, const std::function<ItemPtr(std::string_view)>& copyOfMaster) {
    const TableRow row(line, CO::BACKUP_DATA_ITEM_INFO_SEPARATOR, "owned item");
    RequireCellCount(row, {CO::CSV_COLUMN_COUNT_OF_OWN_ITEM_GENERAL, CO::CSV_COLUMN_COUNT_OF_OWN_ITEM_PROTECTOR,
                           CO::CSV_COLUMN_COUNT_OF_OWN_ITEM_WEAPON});

    // The copy must be fresh, since the lines below write into it; a shared master record would be
    // changed for later items too.
    ItemPtr item = copyOfMaster(row.Text(CO::CSV_INDEX_OWN_ITEM_ID));
    item->Count = row.Int(CO::CSV_INDEX_OWN_ITEM_COUNT);
    item->IsLock = ZorviUtil::Parse<bool>(row.Text(CO::CSV_INDEX_OWN_ITEM_IS_LOCK));
    item->IsConfirmed = ZorviUtil::Parse<bool>(row.Text(CO::CSV_INDEX_OWN_ITEM_IS_CONFIRMED));
    // A general line has no cells past this point, so reading on would go beyond the row.
    if (!item->IsEquipment()) return item;

    // ATK and DEF use this level as a table position, so a saved value is checked against the
    // permitted range first.
    item->RefineryValue =
        SaveReader::InRange(row.Int(CO::CSV_INDEX_OWN_ITEM_REFINERY_VALUE), 0, CO::MAX_REFINING_VALUE, "refine level");
    item->InjectRareContent(row.Text(CO::CSV_INDEX_OWN_ITEM_RARE_CONTENT_ID_CSV));
    // A weapon line with the protector's cell count has no element cell, and the weapon then keeps
    // the element of its master record.
    if (const auto weapon = item->As<ItemWeapon>(); weapon && row.Count() == CO::CSV_COLUMN_COUNT_OF_OWN_ITEM_WEAPON)
        weapon->ElementType = row.EnumAnyCase<ElementType>(CO::CSV_INDEX_OWN_ITEM_ELEMENT_TYPE);
    return item;
}

}  // namespace zorvi
