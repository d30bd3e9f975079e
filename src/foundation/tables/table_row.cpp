/*
 * Cuts a line into cells and converts them when asked. The typed readers fetch their cell through
 * Text, which checks the index, and both a bad index and a bad value end in Fail, which puts the
 * row's origin into the exception.
 */
#include "foundation/tables/table_row.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/constants/conventions.h"

namespace zorvi {

TableRow::TableRow(std::string_view line, char separator, std::string origin, ZorviUtil::EmptyPieces empty)
    : origin(std::move(origin)) {
    const auto pieces = ZorviUtil::Split(line, {&separator, 1}, empty);
    // Copies the pieces into strings of the row's own, so the row may outlive the text behind
    // `line`.
    cells.assign(pieces.begin(), pieces.end());
}

const std::string& TableRow::Text(int index) const {
    if (index < 0 || index >= Count()) Fail(index, "is missing");
    return cells[index];
}

template <class Number>
Number TableRow::Parse(int index) const {
    if (const auto number = ZorviUtil::TryParse<Number>(Text(index))) return *number;
    Fail(index, "is not the number expected");
}

int TableRow::Int(int index) const {
    return Parse<int>(index);
}
std::int64_t TableRow::Long(int index) const {
    return Parse<std::int64_t>(index);
}
float TableRow::Float(int index) const {
    return Parse<float>(index);
}
bool TableRow::IsNone(int index) const {
    return Text(index) == CO::NOT_SET_ID;
}

// The cells must stand in the order of MultiLanguageString's members, which is not the order of
// the Language enum.
MultiLanguageString TableRow::Languages(int englishIndex) const {
    const auto text = [&](int offset) { return Text(englishIndex + offset); };
    return {text(0), text(1), text(2), text(3), text(4)};
}

// The nested row's origin grows by the cell, as in "items, row 3, cell 5", so an error inside the
// list can be traced to its table. Empty entries are dropped: "1,,3" gives two cells.
TableRow TableRow::List(int index, char separator) const {
    return TableRow(Text(index), separator, fmt::format("{}, cell {}", origin, index));
}

void TableRow::Fail(int index, std::string_view problem) const {
    // The index is checked again because Text also calls this for cells that do not exist; the
    // message then leaves out the content.
    const std::string content = index >= 0 && index < Count() ? fmt::format(" (\"{}\")", cells[index]) : "";
    throw std::runtime_error(fmt::format("{}: cell {}{} {}", origin, index, content, problem));
}

}  // namespace zorvi
