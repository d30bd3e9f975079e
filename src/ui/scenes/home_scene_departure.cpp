/*
 * Puts up to three questions between a click on the dungeon button and the dungeon selection, one
 * at a time. Each pass through OnClickButtonDungeon asks about the first thing that it finds
 * undone. The weapon and shortcut questions go on by calling it again with flags for what has been
 * passed, while the status question goes straight to the selection.
 */
#include "foundation/co.h"
#include "ui/scenes/home_scene_manager.h"

namespace zorvi {
namespace {

/// The question about something that is not set up yet, and where to do that.
std::string NotSetQuestion(const TextManager& texts, KEY what, KEY where) {
    return texts.Format(KEY::MSG_TEMPLATE_NOT_SET_BEFORE_DUNGEON, {{CO::MSG_REPLACE_KEY_STRING_1, texts.Get(what)},
                                                                   {CO::MSG_REPLACE_KEY_STRING_2, texts.Get(where)}});
}

std::string WeaponQuestion(const TextManager& texts, KEY question, KEY where) {
    return texts.Format(question, {{CO::MSG_REPLACE_KEY_STRING, texts.Get(where)}});
}

bool HasItemsOutOfReach(const PlayerCharacter& hero) {
    return hero.ItemManager.HasTargetItemType(ItemType::General) &&
           hero.ShortcutManager.IsShortcutAllEmpty(ShortcutType::Item);
}

// Reads the weapon without a check. The caller gets here only after its first branch has ruled out
// an unarmed hero.
bool IsUnrefinedBeginner(const PlayerCharacter& hero) {
    return hero.StatusManager->Level == 1 && hero.EquipManager.Weapon->RefineryValue == 0;
}

}  // namespace

// An unarmed hero with general items and no item shortcut goes through (false, false) to the
// weapon question, (true, false) to the shortcut question and (true, true) to the status check.
void HomeSceneManager::OnClickButtonDungeon(bool isWeaponChecked, bool isShortcutChecked) {
    const zorvi::PlayerCharacter& hero = PlayerCharacter();
    const auto passWeapon = [this] { OnClickButtonDungeon(true, false); };
    // The weapon stays marked as passed; with false here, an unarmed hero would be asked about it
    // again.
    const auto passShortcut = [this] { OnClickButtonDungeon(true, true); };
    // No flag remembers the status question, so going on from it must not run the checks again: it
    // would be asked without end.
    const auto selectDungeon = [this] { selectDungeonDialogManager->ShowDialog(); };

    if (!isWeaponChecked && hero.EquipManager.IsWeaponUnarmed())
        Ask(WeaponQuestion(Texts(), KEY::MSG_TEMPLATE_NOT_EQUIP_WEAPON_BEFORE_DUNGEON, KEY::CAPTION_HERO), passWeapon);
    else if (!isShortcutChecked && HasItemsOutOfReach(hero))
        Ask(NotSetQuestion(Texts(), KEY::CAPTION_SHORTCUT_ITEM, KEY::CAPTION_HERO), passShortcut);
    else if (hero.StatusManager->IsInitialValue())
        Ask(NotSetQuestion(Texts(), KEY::CAPTION_STATUS, KEY::CAPTION_STATUS), selectDungeon);
    else if (!isWeaponChecked && IsUnrefinedBeginner(hero))
        Ask(WeaponQuestion(Texts(), KEY::MSG_TEMPLATE_NOT_REFINE_WEAPON_BEFORE_DUNGEON, KEY::CAPTION_BLACKSMITH),
            passWeapon);
    else
        selectDungeon();
}

}  // namespace zorvi
