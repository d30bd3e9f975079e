/*
 * Keeps one icon for each timed buff as a child object. Skills and items both end up in
 * AddBuffIconToBuffIconArea, which replaces an icon of the same id with a new one that then counts
 * down by itself. AddRunningBuffIcons goes through the character's present buffs and passes on the
 * time each has left.
 */
#include "ui/hud/buff_icon_area.h"

#include "engine/scene/world.h"
#include "ui/hud/buff_icon_manager.h"

namespace zorvi {

void BuffIconArea::Describe(Fields& fields) {
    FIELDS(fields, templateBuffIconObject);
}

// The icon is filed under the skill's ID, not the class name by which a running buff refers to it,
// so removal needs the ID as well.
void BuffIconArea::AddSkillBuffIconToBuffIconArea(const SkillInfo& skill, std::optional<float> remainingSec) {
    AddBuffIconToBuffIconArea(skill.ID, skill.SkillExecuteBase->TotalSec, remainingSec, skill.GetImagePath());
}

void BuffIconArea::AddItemBuffIconToBuffIconArea(const ItemBase& item, std::optional<float> remainingSec) {
    AddBuffIconToBuffIconArea(item.ID, item.BuffInfo.ActiveSec, remainingSec, item.GetBuffIconImagePath());
}

void BuffIconArea::AddRunningBuffIcons() {
    for (const BuffInfo& buff : PlayerCharacter().BuffManager.Items) {
        // The source may be a skill or an item, so it is looked up as both. A lookup that finds
        // nothing, or a source without a time limit, adds no icon.
        const SkillInfo* skill = PlayerCharacter().SkillManager.GetSkillInfoFromSkillExecuteClassName(buff.SourceID);
        if (skill && skill->SkillExecuteBase->HasTimeLimit())
            AddSkillBuffIconToBuffIconArea(*skill, buff.RemainingActiveSec);
        const ItemPtr item = Game().ItemManagerMaster().GetItem(buff.SourceID);
        if (item && item->BuffInfo.IsTimed()) AddItemBuffIconToBuffIconArea(*item, buff.RemainingActiveSec);
    }
}

// Matches on the id stored in each icon, and ids that have no icon are passed over.
void BuffIconArea::RemoveBuffIconFromBuffIconArea(const std::vector<std::string>& ids) {
    for (const BuffIconManager* icon : Object().GetAllInChildren<BuffIconManager>())
        if (std::ranges::count(ids, icon->skillID) > 0) icon->Object().Destroy();
}

void BuffIconArea::AddBuffIconToBuffIconArea(const std::string& id, int totalSec, std::optional<float> remainingSec,
                                             std::string_view iconPath) {
    // Clearing the old icon first makes a renewed buff start its countdown afresh instead of
    // showing twice.
    RemoveBuffIconFromBuffIconArea({id});
    GameObject& icon = GetWorld().Instantiate(templateBuffIconObject, &Object());
    icon.SetName("BuffIcon_" + id);
    const auto total = static_cast<float>(totalSec);
    // With 12 of 30 seconds left the icon starts at 12; without a remaining time it starts at the
    // full 30.
    icon.Require<BuffIconManager>().InitSkillInfo(id, iconPath, total, remainingSec.value_or(total));
}

}  // namespace zorvi
