/*
 * Picks the set of layout entries that belongs to one hand, and applies a saved entry to a button.
 */
#include "ui/hud/button_layout.h"

namespace zorvi {

// Both tables are static, so the returned reference stays valid. Their values follow the order of
// HandLayout's members; attack, dash and rotateSkill share a type, so the compiler would not
// notice a swap.
const HandLayout& HandLayout::Of(bool isLeftHander) {
    using enum DungeonButtonType;
    // clang-format off
    static constexpr HandLayout LEFT{L_Attack, L_Dash, L_RotateSkill,
                                     {L_Skill_01, L_Skill_02, L_Skill_03, L_Skill_04, L_Skill_05},
                                     {L_Item_01, L_Item_02, L_Item_03, L_Item_04, L_Item_05, L_Item_06}};
    static constexpr HandLayout RIGHT{R_Attack, R_Dash, R_RotateSkill,
                                      {R_Skill_01, R_Skill_02, R_Skill_03, R_Skill_04, R_Skill_05},
                                      {R_Item_01, R_Item_02, R_Item_03, R_Item_04, R_Item_05, R_Item_06}};
    // clang-format on
    return isLeftHander ? LEFT : RIGHT;
}

void PlaceButton(GameObject& button, const DungeonButtonInfo& info) {
    // One number scales all axes, and any rotation is cleared.
    button.transform.SetLocal(info.Pos, NO_ROTATION, Vec3(info.Scale));
}

}  // namespace zorvi
