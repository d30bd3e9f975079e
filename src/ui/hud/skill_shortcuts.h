#pragma once

#include <map>
#include <optional>

#include "ui/hud/hud_controls.h"

namespace zorvi {

/// The three pages of skill buttons, the button that turns them, and the weapon's auto skills.
class SkillShortcuts : public HudControls {
public:
    void OnCreate() override;
    /// Greys the skills that would be refused.
    void OnUpdate() override;

    void InitButtonSkillShortcut();
    void ClearUnlearnedSkills();
    void OnClickButtonRotateSkillShortcutPage();
    void OnClickButtonShortcut(SkillShortcutPos slot);
    /// Costs no SP, does not hold the hero and starts no cool-down.
    void ExecuteAutoSkill(const AutoSkillInfo& autoSkill);

private:
    /// Null for an empty slot.
    const SkillInfo* SkillAt(SkillShortcutPos slot) const;
    std::optional<KEY> ReasonToRefuse(const SkillInfo& skill) const;
    void ExecuteSkill(ZorviCharacter& hero, const SkillInfo& skill, bool isByButton);
    void RefreshShortcutArea();
    void RefreshCooldowns();

    /// By skill id, so that a cool-down follows its skill to whichever buttons it is put on.
    std::map<std::string, Cooldown> cooldowns;
};

}  // namespace zorvi
