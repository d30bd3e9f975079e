#pragma once

#include "engine/render/camera.h"
#include "ui/common/player_info_area_manager.h"
#include "ui/dialogs/character_sheet/character_dialog_manager.h"
#include "ui/dialogs/growth/skill_tree_dialog_manager.h"
#include "ui/dialogs/growth/status_dialog_manager.h"
#include "ui/dialogs/help/help_dialog_manager.h"
#include "ui/dialogs/options/pause_dialog_manager.h"
#include "ui/hud/attack_controls.h"
#include "ui/hud/item_shortcuts.h"
#include "ui/hud/skill_shortcuts.h"

namespace zorvi {

/// The controller of the dungeon's HUD. It sets the parts in ui/hud up, ties them to the hero once the floor driver
/// has spawned it, and opens the menus. Of those, only the pause dialog stops the game.
class DungeonSceneManager : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override { FitCameraToCanvas(); }

    /// The points that wait to be spent, on the status and skill buttons.
    void RefreshBadge();
    void RefreshUseShortcutHanderArea();
    void ReflectDungeonButtonInfoToAllButton();

private:
    void FitCameraToCanvas();
    Task InitProcessAfterDungeonGenerate();
    Task ShowTutorial();
    void UpdateBuffWhenChangeWeaponEvent(ItemWeaponType weaponType);
    void UpdateBuffWhenChangeProtectorEvent(ItemProtectorType protectorType);
    void CancelSkills(const SkillsToCancel& skills);

    // The menus, in dungeon_scene_menu.cpp.
    void BindMenu(Fields& fields);
    void AttachEvent();
    void OnClickButtonPause();
    void ClosePauseDialog();
    void BackToTown();
    void OnClickButtonCharacter();
    void CloseCharacterDialog();
    void OnClickButtonItem();
    void CloseItemListDialog() { itemShortcuts->InitButtonItemShortcut(); }
    void CallBackItemUse(const ItemBase& item) { itemShortcuts->CallBackItemUse(item); }
    void CloseStatusDialog() { RefreshBadge(); }
    void CloseSkillTreeDialog();

    Ref<Canvas> canvasDialog;
    Ref<RectTransform> imageBG;
    Ref<Camera> mainCamera;
    Ref<ZorviLevelManager> zorviLevelManager;
    Ref<PlayerInfoAreaManager> playerInfoAreaManager;
    Ref<PopupManager> popupManager;
    Ref<HudButtonSet> RightHanderArea, LeftHanderArea;
    Ref<AttackControls> attackControls;
    Ref<ItemShortcuts> itemShortcuts;
    Ref<SkillShortcuts> skillShortcuts;
    Ref<BuffIconArea> buffIconArea;
    Ref<GameObject> imageBadgeStatusPoint, imageBadgeSkillPoint;
    Ref<Button> buttonPause, buttonHelp, buttonCharacter, buttonItem, buttonStatus, buttonSkill;
    Ref<StatusDialogManager> statusDialogManager;
    Ref<SkillTreeDialogManager> skillTreeDialogManager;

    Ref<CharacterDialogManager> characterDialogManager;
    Ref<ItemListDialogManager> itemListDialogManager;
    Ref<PauseDialogManager> pauseDialogManager;
    Ref<HelpDialogManager> helpDialogManager;
};

}  // namespace zorvi
