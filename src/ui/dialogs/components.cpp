/*
 * Adds the component types that the dialogs are made of to a ComponentRegistry: the dialog
 * managers, and smaller parts such as SkillButton and SkillDescription.
 */
#include "ui/dialogs/components.h"

#include "ui/common/item_icon.h"
#include "ui/dialogs/button_config/button_config_dialog_manager.h"
#include "ui/dialogs/character_sheet/character_dialog_manager.h"
#include "ui/dialogs/cloud_backup/cloud_backup_dialog_manager.h"
#include "ui/dialogs/departure/select_arena_dialog_manager.h"
#include "ui/dialogs/departure/select_dungeon_dialog_manager.h"
#include "ui/dialogs/growth/skill_tree_dialog_manager.h"
#include "ui/dialogs/growth/status_dialog_manager.h"
#include "ui/dialogs/help/difficulty_help_dialog_manager.h"
#include "ui/dialogs/help/help_dialog_manager.h"
#include "ui/dialogs/help/help_line.h"
#include "ui/dialogs/item_list/components.h"
#include "ui/dialogs/monster_book/monster_book_dialog_manager.h"
#include "ui/dialogs/network_error_dialog_manager.h"
#include "ui/dialogs/options/option_dialog_manager.h"
#include "ui/dialogs/options/pause_dialog_manager.h"
#include "ui/dialogs/options/setting_toggles.h"
#include "ui/dialogs/presents/receive_item_dialog_manager.h"
#include "ui/dialogs/quests/quest_dialog_manager.h"
#include "ui/dialogs/quests/quest_entry.h"
#include "ui/dialogs/run_ends/game_clear_dialog_manager.h"
#include "ui/dialogs/run_ends/game_over_dialog_manager.h"
#include "ui/dialogs/select_character/select_character_dialog_manager.h"
#include "ui/dialogs/shops/blacksmith_dialog_manager.h"
#include "ui/dialogs/shops/item_shop_dialog_manager.h"
#include "ui/dialogs/story_dialog_manager.h"
#include "ui/dialogs/version_up_dialog_manager.h"

namespace zorvi {

// The registry is the caller's and is filled in place. Types are given as template arguments, so a
// type that no included header declares stops the build instead of surfacing at run time.
void RegisterDialogComponents(ComponentRegistry& registry) {
    registry.Add<ItemIcon>();
    // The item lists register through a function of their own, which gets the same registry.
    RegisterItemListComponents(registry);
    registry.Add<BlacksmithDialogManager, ItemShopDialogManager>();
    registry.Add<CharacterDialogManager, EquipmentSlots, ShortcutSlots, StatusValues>();
    registry.Add<NetworkErrorDialogManager, VersionUpDialogManager>();
    registry.Add<SelectCharacterDialogManager, MakeCharacterPage, StoryDialogManager>();
    // Their shared base, DepartureDialogManager, is not listed: its constructor is protected and
    // needs the start floors that an heir hands it, so it cannot stand alone.
    registry.Add<SelectDungeonDialogManager, SelectArenaDialogManager>();
    registry.Add<StatusDialogManager, BaseStatusRow, DerivedStatusRow>();
    // SkillButton and SkillDescription bind their widgets in a Describe of their own, so they are
    // listed as types beside the dialog.
    registry.Add<SkillTreeDialogManager, SkillButton, SkillDescription>();
    registry.Add<QuestDialogManager, QuestEntry, GetRewardDialogManager, ReceiveItemDialogManager>();
    registry.Add<MonsterBookDialogManager, MonsterPage, CloudBackupDialogManager>();
    // CreditManager, which reads the table for CreditDialogManager, has no place here: it is a
    // plain struct that lives only while that dialog's SetUp runs.
    registry.Add<OptionDialogManager, PauseDialogManager, SettingToggles, CreditDialogManager>();
    registry.Add<ButtonConfigDialogManager, MoveDragDropManager>();
    registry.Add<GameClearDialogManager, GameOverDialogManager>();
    registry.Add<HelpDialogManager, DifficultyHelpDialogManager, HelpLine>();
}

}  // namespace zorvi
