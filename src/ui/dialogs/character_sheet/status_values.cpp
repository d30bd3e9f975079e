/*
 * Fills one text for each status type with its value and colours the part that equipment and buffs
 * add.
 */
#include "ui/dialogs/character_sheet/status_values.h"

#include "engine/scene/fields.h"
#include "foundation/co.h"

namespace zorvi {
namespace {

/// Sets the addition of "12 + 3" apart: green for a gain, red for a loss, faint for none.
std::string WithAdditionLit(std::string_view value) {
    const size_t loss = value.rfind(CO::PARAMETER_MARK_DEC);
    // A mark that is not found gives npos, the largest size_t, so min picks the one that is there.
    // "12 + 3" has no loss mark and turns green from its mark on; "12 + 0" ends with " 0" and
    // turns faint.
    const size_t mark = std::min(loss, value.rfind(CO::PARAMETER_MARK_INC));
    const std::string_view color = mark == loss ? "#FF6A55" : value.ends_with(" 0") ? "#7D7061" : "#8FE08A";
    return fmt::format("{}<color={}>{}</color>", value.substr(0, mark), color, value.substr(mark));
}

}  // namespace

void StatusValues::Describe(Fields& fields) {
    using enum StatusType;
    for (const StatusType type : {Agi, Str, Dex, Vit, Int, Luk, Atk, Matk, Def, Mdef, Cri, Hit, Flee, Aspd})
        texts[type] = fields.Resolve<Text>(fmt::format("TextStatus{}", EnumName(type)));
}

void StatusValues::Show(const StatusManager& status) {
    for (const auto& [type, text] : texts) text->SetText(WithAdditionLit(status.WithAdditionString(type)));
}

}  // namespace zorvi
