#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "foundation/text/multi_language_string.h"
#include "foundation/util/value_text.h"

namespace zorvi {

/// The cells of one line of a master table, or of a list inside one cell.
/// A cell that is missing or does not parse throws std::runtime_error, naming the table, row and cell.
class TableRow {
public:
    /// `origin` says in error messages where the line came from.
    explicit TableRow(std::string_view line, char separator = '\t', std::string origin = "row",
                      ZorviUtil::EmptyPieces empty = ZorviUtil::EmptyPieces::Drop);

    int Count() const { return static_cast<int>(cells.size()); }
    const std::vector<std::string>& Cells() const { return cells; }

    const std::string& Text(int index) const;
    int Int(int index) const;
    std::int64_t Long(int index) const;
    float Float(int index) const;
    /// True for the integer 1.
    bool Bool(int index) const { return Int(index) == 1; }
    /// The member that the cell names.
    template <class Enumeration>
    Enumeration Enum(int index) const {
        if (const auto member = engine::EnumFromName<Enumeration>(Text(index))) return *member;
        Fail(index, "names no known value");
    }
    /// The same, whatever the letter case.
    template <class Enumeration>
    Enumeration EnumAnyCase(int index) const {
        const std::string name = ZorviUtil::ToUpper(Text(index));
        for (const Enumeration member : engine::EnumValues<Enumeration>())
            if (ZorviUtil::ToUpper(engine::EnumName(member)) == name) return member;
        Fail(index, "names no known value");
    }

    /// Whether the cell is "-1", the mark for none.
    bool IsNone(int index) const;
    /// The five cells from `englishIndex` on.
    MultiLanguageString Languages(int englishIndex) const;
    /// The list inside a cell; tables use ',' and '|'.
    TableRow List(int index, char separator) const;

private:
    template <class Number>
    Number Parse(int index) const;
    [[noreturn]] void Fail(int index, std::string_view problem) const;

    std::vector<std::string> cells;
    std::string origin;
};

}  // namespace zorvi
