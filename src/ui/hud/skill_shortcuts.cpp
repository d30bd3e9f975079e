/*
 * Runs the skill buttons of both hands, their pages and their cool-downs. A click goes through
 * AbleHero and ReasonToRefuse to ExecuteSkill, which notes the cool-down and adds a buff icon
 * where the skill has a time limit. Auto skills join at ExecuteSkill and skip those checks. The
 * slots themselves live in the player's ShortcutManager, so the buttons are redrawn from there.
 */
#include "ui/hud/skill_shortcuts.h"

#include "engine/scene/world.h"
#include "ui/common/choice_colors.h"

namespace zorvi {
namespace {

constexpr int SLOT_COUNT = ShortcutManager::SKILL_SHORTCUT_COUNT;

// A shield skill asks just for a shield, whatever the weapon; an empty shield place holds a
// placeholder, not null. Other skills go by the type of the equipped weapon.
bool SuitsEquipment(const SkillInfo& skill, const EquipManager& equipment) {
    return skill.IsShieldSkill ? !equipment.Shield->IsPlaceholder()
                               : skill.TargetWeaponType.contains(equipment.EquippedWeaponType());
}

}  // namespace

void SkillShortcuts::OnCreate() {
    for (const HudButtonSet* hand : hands) {
        hand->buttonRotateSkillShortcutPage->onClick.Add([this] { OnClickButtonRotateSkillShortcutPage(); });
        for (int slot = 0; slot < SLOT_COUNT; ++slot)
            hand->buttonSkillShortcutArray[slot]->GetButton().onClick.Add(
                [this, slot] { OnClickButtonShortcut(slot); });
    }
}

void SkillShortcuts::OnUpdate() {
    for (const HudButtonSet* hand : hands)
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const CooldownButton& button = *hand->buttonSkillShortcutArray[slot];
            // The same test as on a click decides the colour, so it follows changes of SP and
            // equipment by the next frame.
            if (const SkillInfo* skill = button.IsRunning() ? SkillAt(slot) : nullptr)
                button.Icon().color = LitColor(!ReasonToRefuse(*skill));
        }
}

void SkillShortcuts::InitButtonSkillShortcut() {
    // An empty slot keeps its old picture, which does not show because RefreshShortcutArea hides
    // the button.
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (const SkillInfo* skill = SkillAt(slot))
            for (const HudButtonSet* hand : hands)
                hand->buttonSkillShortcutArray[slot]->Icon().SetSprite(skill->GetImagePath());
    ShortcutManager& shortcuts = PlayerCharacter().ShortcutManager;
    // The page has to be settled before RefreshShortcutArea, which shows the buttons and the
    // number of the current page.
    if (!shortcuts.IsRegistSkillShortcutOnPage(shortcuts.SkillShortcutPagePos))
        shortcuts.InitSkillShortcutPagePos(true);
    RefreshCooldowns();
    RefreshShortcutArea();
}

// Empties the slots alone. The buttons follow at the next InitButtonSkillShortcut or page turn.
void SkillShortcuts::ClearUnlearnedSkills() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot)
        if (const SkillInfo* skill = SkillAt(slot); skill && !skill->IsMastered())
            PlayerCharacter().ShortcutManager.ClearSkillShortcut(slot);
}

void SkillShortcuts::OnClickButtonRotateSkillShortcutPage() {
    PlayerCharacter().ShortcutManager.ChangeNextSkillShortcutPagePos(true);
    RefreshShortcutArea();
}

void SkillShortcuts::OnClickButtonShortcut(SkillShortcutPos slot) {
    ZorviCharacter* hero = AbleHero();
    const SkillInfo* skill = SkillAt(slot);
    if (!hero || !skill) return;
    if (const std::optional<KEY> reason = ReasonToRefuse(*skill)) return Refuse(*reason);
    ExecuteSkill(*hero, *skill, true);
    zorviLevelManager->RefreshPlayerInfoArea();
}

void SkillShortcuts::ExecuteAutoSkill(const AutoSkillInfo& autoSkill) {
    ZorviCharacter* hero = LivingHero();
    const SkillInfo* known = PlayerCharacter().SkillManager.GetSkillInfo(autoSkill.ID);
    if (!hero || !known) return;
    // The level is changed on a clone, so the skill the player has learned keeps its own.
    SkillInfo skill = known->Clone();
    skill.Level = autoSkill.Level;
    // SP is put back to what it was, whatever the skill did to it: a hero with 30 SP who drops to
    // 20 during the call ends with 30 again.
    const int sp = hero->StatusManager().SP();
    ExecuteSkill(*hero, skill, false);
    hero->StatusManager().SetSP(sp);
}

const SkillInfo* SkillShortcuts::SkillAt(SkillShortcutPos slot) const {
    return PlayerCharacter().SkillManager.GetSkillInfo(PlayerCharacter().ShortcutManager.GetShortcutSkillID(slot));
}

// Equipment is tested before SP, so a skill that fails both reports the equipment. SP equal to the
// cost is enough: 10 SP pay for a skill that costs 10, while 9 do not.
std::optional<KEY> SkillShortcuts::ReasonToRefuse(const SkillInfo& skill) const {
    if (!SuitsEquipment(skill, PlayerCharacter().EquipManager)) return KEY::MSG_TEMPLATE_CAN_NOT_USE_CURRENT_EQUIP;
    if (PlayerCharacter().StatusManager->SP() < skill.UseSP) return KEY::MSG_TEMPLATE_SP_NOT_ENOUGH;
    return std::nullopt;
}

void SkillShortcuts::ExecuteSkill(ZorviCharacter& hero, const SkillInfo& skill, bool isByButton) {
    float delaySec = 0;
    const bool isExecuted = hero.ExecuteSkill(skill, isByButton, delaySec);
    if (isByButton) {
        cooldowns[skill.ID] = {GetWorld().time.now, delaySec};
        // All slots are refreshed, not just the one pressed, since the same skill may sit on
        // several.
        RefreshCooldowns();
    }
    if (isExecuted && skill.SkillExecuteBase->HasTimeLimit()) buffIconArea->AddSkillBuffIconToBuffIconArea(skill);
}

void SkillShortcuts::RefreshShortcutArea() {
    const ShortcutManager& shortcuts = PlayerCharacter().ShortcutManager;
    for (const HudButtonSet* hand : hands) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot)
            hand->buttonSkillShortcutArray[slot]->Object().SetActive(shortcuts.IsRegistSkillShortcut(slot) &&
                                                                     shortcuts.IsDisplaySkillShortcut(slot));
        hand->textSkillShortcutPageNo->SetText(std::to_string(shortcuts.GetSkillShortcutPageNo()));
        hand->buttonRotateSkillShortcutPage->Object().SetActive(shortcuts.IsNeedRotateSkillButton());
    }
}

void SkillShortcuts::RefreshCooldowns() {
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // For an id without an entry, the map inserts a value-initialised Cooldown. A slot that
        // now holds a skill not yet used is thus handed that one, not the cool-down of the skill
        // it held before.
        const Cooldown cooldown = cooldowns[PlayerCharacter().ShortcutManager.GetShortcutSkillID(slot)];
        for (const HudButtonSet* hand : hands) hand->buttonSkillShortcutArray[slot]->DelayButtonProcess(cooldown);
    }
}

}  // namespace zorvi
