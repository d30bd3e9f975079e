/*
 * Turns the drawn text into a grid in two passes: first every symbol is stored, then each becomes
 * a cell kind or a mark. The first pass must finish before the second starts, since a capital
 * letter takes its kind from the symbols around it.
 */
#include "framework/dungeon/stage_map.h"

#include <cctype>

#include <fmt/format.h>

namespace framework {
namespace {

std::vector<std::string_view> Rows(const XmlNode& map) {
    std::vector<std::string_view> rows;
    for (std::string_view line : Split(map.text, '\n')) {
        const size_t first = line.find_first_not_of(" \t\r");
        // Blank lines are dropped and both ends trimmed, so indentation in the XML does not count
        // as part of the plan.
        if (first != line.npos) rows.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    if (rows.empty()) map.Fail("the map is empty");
    for (const std::string_view row : rows)
        if (row.size() != rows[0].size()) map.Fail(fmt::format("the row \"{}\" differs in length from the first", row));
    return rows;
}

bool IsCapital(char symbol) {
    return symbol >= 'A' && symbol <= 'Z';
}

CellKind KindUnderMark(const GridMap<char>& symbols, GridPoint cell) {
    const auto liesBeside = [&](char symbol) {
        return std::ranges::any_of(GRID_DIRECTIONS, [&](GridPoint step) { return symbols.At(cell + step) == symbol; });
    };
    // Neighbouring marks count as neither kind, so a capital with no floor symbol beside it
    // becomes room.
    return liesBeside(',') && !liesBeside('.') ? CellKind::Corridor : CellKind::Room;
}

}  // namespace

GridModel ReadStageMap(const XmlNode& map, float cellSize) {
    const std::vector<std::string_view> rows = Rows(map);
    const GridPoint size{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    // A width of 5 gives x from -2 to 2, and a width of 4 gives -2 to 1.
    const GridPoint min{-size.x / 2, -size.z / 2};
    const GridRect bounds{min, min + size};
    GridMap<char> symbols(bounds, '~');
    // The first row has the highest z: with three rows, z = 1 reads row 0 and z = -1 reads row 2.
    bounds.ForEach([&](GridPoint cell) { symbols.Set(cell, rows[bounds.max.z - 1 - cell.z][cell.x - min.x]); });

    GridModel model{cellSize, {bounds, CellKind::Void}};
    bounds.ForEach([&](GridPoint cell) {
        const char symbol = symbols.At(cell);
        if (symbol == '.' || symbol == ',')
            model.cells.Set(cell, symbol == '.' ? CellKind::Room : CellKind::Corridor);
        else if (std::isalpha(static_cast<unsigned char>(symbol)) != 0)
            model.marks.push_back({symbol, cell});
        else if (symbol != '~')
            map.Fail(fmt::format("unknown map symbol \"{}\"", symbol));
        if (IsCapital(symbol)) model.cells.Set(cell, KindUnderMark(symbols, cell));
    });
    return model;
}

}  // namespace framework
