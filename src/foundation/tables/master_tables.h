#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/table_row.h"

namespace zorvi {

/// Where every master-table reader gets its rows. Components reach it with `world.Get<MasterTables>()`:
///
///     for (const TableRow& row : tables.Rows(CO::FILE_PATH_QUEST_MASTER)) quests.emplace_back(row);
///
/// Several threads may read it at once.
class MasterTables {
public:
    /// Gives the plain text of the table at a resource path, or throws. It is called by one thread at a time.
    using Loader = std::function<std::string(std::string_view path)>;

    explicit MasterTables(Loader loader) : loader(std::move(loader)) {}

    /// One row for each line that is not empty. Empty cells do not count unless they are kept: later cells move left.
    /// A table is loaded once, and its rows stay valid as long as this object.
    const std::vector<TableRow>& Rows(std::string_view path,
                                      ZorviUtil::EmptyPieces emptyCells = ZorviUtil::EmptyPieces::Drop) const;

private:
    Loader loader;
    mutable std::mutex reading;
    mutable std::map<std::pair<std::string, ZorviUtil::EmptyPieces>, std::vector<TableRow>> loaded;
};

}  // namespace zorvi
