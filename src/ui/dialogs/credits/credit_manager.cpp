#include "ui/dialogs/credits/credit_manager.h"

#include "foundation/co.h"

namespace zorvi {
namespace {

/// Genres and names alternate, so the languages of either are every other cell.
MultiLanguageString EveryOtherCell(const TableRow& row, int english) {
    return {row.Text(english), row.Text(english + 2), row.Text(english + 4), row.Text(english + 6),
            row.Text(english + 8)};
}

}  // namespace

CreditManager::CreditManager(const MasterTables& tables) {
    for (const TableRow& row : tables.Rows(CO::FILE_PATH_CREDIT, ZorviUtil::EmptyPieces::Keep))
        ListItem.push_back({EveryOtherCell(row, CO::CSV_INDEX_CREDIT_GENRE_NAME_EN),
                            EveryOtherCell(row, CO::CSV_INDEX_CREDIT_NAME_EN), row.Text(CO::CSV_INDEX_CREDIT_URL)});
}

}  // namespace zorvi
