/*
 * Puts one hand's buttons where the layout wants them. HandLayout turns the hand into a button
 * type for each control, and the layout manager turns that type into a place.
 */
#include "ui/hud/hud_button_set.h"

#include "engine/scene/fields.h"

namespace zorvi {

void HudButtonSet::Describe(Fields& fields) {
    FIELDS(fields, isLeftHander);
    BIND(fields, buttonAttack, buttonDash, buttonRotateSkillShortcutPage, textSkillShortcutPageNo,
         buttonSkillShortcutArray, buttonItemShortcutArray);
}

void HudButtonSet::ReflectDungeonButtonInfo(const DungeonButtonInfoManager& layout) {
    const HandLayout& hand = HandLayout::Of(isLeftHander);
    const auto place = [&layout](const Component& button, DungeonButtonType type) {
        PlaceButton(button.Object(), layout.GetDungeonButtonInfo(type));
    };
    place(*buttonAttack, hand.attack);
    place(*buttonDash, hand.dash);
    place(*buttonRotateSkillShortcutPage, hand.rotateSkill);
    // Skill slots wrap round: slot hand.skills.size() lies exactly where slot 0 does, so
    // overlapping buttons must not be active together.
    for (size_t slot = 0; slot < buttonSkillShortcutArray.size(); ++slot)
        place(*buttonSkillShortcutArray[slot], hand.skills[slot % hand.skills.size()]);
    for (size_t slot = 0; slot < buttonItemShortcutArray.size(); ++slot)
        place(*buttonItemShortcutArray[slot], hand.items[slot]);
}

}  // namespace zorvi
