/*
 * Loads a master table at its first request and keeps the rows, one entry for each pair of path
 * and treatment of empty cells.
 */
#include "foundation/tables/master_tables.h"

#include <fmt/format.h>

namespace zorvi {

const std::vector<TableRow>& MasterTables::Rows(std::string_view path, ZorviUtil::EmptyPieces emptyCells) const {
    const std::pair key(std::string(path), emptyCells);
    // Held during the load as well, so a second thread that wants the same table waits for it
    // instead of loading it again.
    const std::scoped_lock lock(reading);
    if (const auto found = loaded.find(key); found != loaded.end()) return found->second;

    const std::string text = loader(path);
    std::vector<TableRow> rows;
    for (const std::string_view line : ZorviUtil::Split(text, "\r\n"))
        rows.emplace_back(line, '\t', fmt::format("{}, row {}", path, rows.size() + 1), emptyCells);
    // Stored only after every row is built: a load that throws leaves no entry, and the next call
    // tries again.
    return loaded[key] = std::move(rows);
}

}  // namespace zorvi
