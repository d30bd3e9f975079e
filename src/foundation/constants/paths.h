/*
 * Holds only compile-time strings: names of objects to look up inside templates, resource paths,
 * and the beginnings of paths and names. The paths are relative, use forward slashes and carry no
 * file extension. A string that ends in a slash or an underscore is a beginning, to which the
 * caller adds the rest. The text has to match the resources letter for letter, and a misspelling
 * still compiles. As these are char arrays, two of them cannot be joined with + and == compares
 * addresses, so turn one into a std::string or std::string_view first.
 */
#pragma once

/// Resource paths, and the names of objects inside templates.
namespace zorvi::CO {

// Objects inside templates
inline constexpr char FEEDBACK_NAME_PLAYER_DAMAGE[] = "PlayerDamageFeedback";
inline constexpr char FEEDBACK_NAME_RECOVERY_HP[] = "RecoveryHPTextFeedback";
inline constexpr char FEEDBACK_NAME_RECOVERY_SP[] = "RecoverySPTextFeedback";
// Ends in an underscore, so it is only the start of a button's name. Code that names buttons and
// code that finds them must add the same ending.
inline constexpr char PRIFIX_ITEM_LIST_BUTTON_NAME[] = "ButtonItemIcon_";
// A whole path in spite of PRIFIX in its name: ImageIcon under ImageMask, with nothing to add.
// PRIFIX_ENEMY_LIST_ICON holds the same text in a constant of its own, so a change to one does not
// reach the other.
inline constexpr char PRIFIX_ITEM_LIST_ICON[] = "ImageMask/ImageIcon";
// Starts with the full text of PRIFIX_ITEM_LIST_ICON, so a comparison of beginnings would take
// this path for the icon's; compare whole strings.
inline constexpr char PRIFIX_ITEM_LIST_ICON_BG[] = "ImageMask/ImageIconBG";
inline constexpr char COMPONENT_NAME_SELECT_FRAME[] = "ImageSelectFrame";
inline constexpr char COMPONENT_NAME_EQUIP_STATE[] = "ImageEquipState";
inline constexpr char COMPONENT_NAME_LOCK_STATE[] = "ImageLockState";
inline constexpr char COMPONENT_NAME_SHORTCUT_STATE[] = "ImageShortcutState";
// The element objects lie one level deeper than the icon. Water, fire and earth have one each, but
// there is none for an item without an element, though the images below include an icon for that
// case.
inline constexpr char COMPONENT_NAME_ITEM_ELEMENT_TYPE_WATER[] = "ImageMask/ElementType/ImageWater";
inline constexpr char COMPONENT_NAME_ITEM_ELEMENT_TYPE_FIRE[] = "ImageMask/ElementType/ImageFire";
inline constexpr char COMPONENT_NAME_ITEM_ELEMENT_TYPE_EARTH[] = "ImageMask/ElementType/ImageEarth";
inline constexpr char COMPONENT_NAME_ITEM_COUNT[] = "TextItemCount";
inline constexpr char COMPONENT_NAME_ITEM_CONFIRMED_STATE[] = "TextItemNew";
inline constexpr char PRIFIX_ENEMY_LIST_BUTTON_NAME[] = "ButtonEnemyIcon_";
inline constexpr char PRIFIX_ENEMY_LIST_ICON[] = "ImageMask/ImageIcon";

// Master tables
inline constexpr char FILE_PATH_ENEMY_INFO[] = "Texts/Characters/enemy";
inline constexpr char FILE_PATH_PLAYER_BASE_INFO[] = "Texts/Characters/player";
inline constexpr char FILE_PATH_PLAYER_BASE_STATUS_INFO[] = "Texts/Characters/baseStatus";
inline constexpr char FILE_PATH_NEED_STATUS_POINT_INFO[] = "Texts/Characters/needStatusPoint";
inline constexpr char FILE_PATH_RARE_CONTENT[] = "Texts/Items/rareContent";
inline constexpr char FILE_PATH_EQUIP_OPTION[] = "Texts/Items/equipOption";
inline constexpr char FILE_PATH_ITEM_WEAPON[] = "Texts/Items/weapon";
inline constexpr char FILE_PATH_ITEM_GENERAL[] = "Texts/Items/general";
inline constexpr char FILE_PATH_ITEM_PROTECTOR[] = "Texts/Items/protector";
inline constexpr char FILE_PATH_ITEM_SHOP[] = "Texts/Items/shop";
inline constexpr char FILE_PATH_DUNGEON_INFO[] = "Texts/Dungeons/dungeon";
inline constexpr char FILE_PATH_CREDIT[] = "Texts/Credits/credits";
inline constexpr char FILE_PATH_QUEST_MASTER[] = "Texts/Quests/quest";
// Lies in the folder of DIR_PATH_SKILL_LIST: "Texts/Skills/" and "Novice" give this same path. Its
// capital N matters wherever file names are case-sensitive; the other tables' names start with a
// small letter.
inline constexpr char FILE_PATH_SKILL_MASTER[] = "Texts/Skills/Novice";

// Images
inline constexpr char FILE_PATH_ELEMENT_ICON_NONE[] = "Images/Elements/elementIconNone";
inline constexpr char FILE_PATH_ELEMENT_ICON_FIRE[] = "Images/Elements/elementIconFire";
inline constexpr char FILE_PATH_ELEMENT_ICON_EARTH[] = "Images/Elements/elementIconEarth";
inline constexpr char FILE_PATH_ELEMENT_ICON_WATER[] = "Images/Elements/elementIconWater";
// Equal to DIR_PATH_ENEMY_CHARACTER_THUMBNAIL_ICON_IMAGE followed by "secret". The folder is
// spelled out in both, so moving it takes two changes.
inline constexpr char FILE_PATH_ENEMY_CHARACTER_ICON_IMAGE_SECRET[] = "Images/Characters/Enemy/Center/secret";

// Template names
inline constexpr char PRIFIX_FILE_NAME_PLAYER_TEMPLATE[] = "Player_";
inline constexpr char PRIFIX_FILE_NAME_ENEMY_TEMPLATE[] = "Enemy_";
inline constexpr char PRIFIX_FILE_NAME_GENERAL_TEMPLATE[] = "General_";
inline constexpr char PRIFIX_FILE_NAME_WEAPON_TEMPLATE[] = "Weapon_";
inline constexpr char PRIFIX_FILE_NAME_PROTECTOR_TEMPLATE[] = "Protector_";
inline constexpr char PRIFIX_FILE_NAME_DUNGEON_BOSS_LEVEL_TEMPLATE[] = "BossStage_";
// Has no underscore, unlike the other template prefixes, so whatever is added follows directly:
// "1" would give "Arena1", not "Arena_1".
inline constexpr char PRIFIX_FILE_NAME_ARENA_LEVEL_TEMPLATE[] = "Arena";

// Folders
inline constexpr char DIR_PATH_PLAYER_CHARACTER_TEMPLATE[] = "Prefabs/Characters/Player/";
inline constexpr char DIR_PATH_PLAYER_CHARACTER_HEAD[] = "Images/Characters/Player/Head/";
inline constexpr char DIR_PATH_PLAYER_CHARACTER_HAIR[] = "Images/Characters/Player/Hair/";
inline constexpr char DIR_PATH_PLAYER_CHARACTER_BODY[] = "Images/Characters/Player/Body/";
inline constexpr char DIR_PATH_PLAYER_EQUIP_MATERIAL[] = "Materials/FantasyHero/";
inline constexpr char DIR_PATH_ENEMY_CHARACTER_TEMPLATE[] = "Prefabs/Characters/Enemy/";
inline constexpr char DIR_PATH_ITEM_BG_IMAGE[] = "Images/Items/Background/";
inline constexpr char DIR_PATH_ITEM_COMMON_IMAGE[] = "Images/Items/Common/";
inline constexpr char DIR_PATH_ITEM_ICON_IMAGE_GENERAL[] = "Images/Items/General/";
inline constexpr char DIR_PATH_ITEM_ICON_IMAGE_WEAPON[] = "Images/Items/Weapon/";
inline constexpr char DIR_PATH_ITEM_ICON_IMAGE_PROTECTOR[] = "Images/Items/Protector/";
inline constexpr char DIR_PATH_ENEMY_CHARACTER_THUMBNAIL_ICON_IMAGE[] = "Images/Characters/Enemy/Center/";
inline constexpr char DIR_PATH_ENEMY_CHARACTER_MONSTER_BOOK_DETAIL_ICON_IMAGE[] = "Images/Characters/Enemy/Bottom/";
inline constexpr char DIR_PATH_ITEM_SKILL_IMAGE[] = "Images/Skills/";
inline constexpr char DIR_PATH_SKILL_LIST[] = "Texts/Skills/";
inline constexpr char DIR_PATH_DUNGEON_TEMPLATE[] = "Prefabs/Dungeons/";
inline constexpr char DIR_PATH_DUNGEON_THEMES[] = "DungeonThemes/";
// The same folder as the table of FILE_PATH_DUNGEON_INFO, so the name "dungeon" is already taken
// there.
inline constexpr char DIR_PATH_DUNGEON_ENEMY_PLACEMENT_INFO[] = "Texts/Dungeons/";
inline constexpr char DIR_PATH_WEAPON_LOGIC_TEMPLATE[] = "Prefabs/WeaponLogic/";
inline constexpr char DIR_PATH_ENEMY_WEAPON_TEMPLATE[] = "Prefabs/EnemyWeaponLogic/";
inline constexpr char DIR_PATH_ITEM_ICON_GENERAL_TEMPLATE[] = "Prefabs/Items/General/";
inline constexpr char DIR_PATH_ITEM_ICON_WEAPON_TEMPLATE[] = "Prefabs/Items/Weapon/";
inline constexpr char DIR_PATH_ITEM_ICON_PROTECTOR_TEMPLATE[] = "Prefabs/Items/Protector/";
// A whole path to one image, not a folder: it has no closing slash and takes no file name after
// it.
inline constexpr char FILE_PATH_LOCK[] = "Images/UI/icon_lock";

// Prefixes of files that exist once for each language
inline constexpr char PRIFIX_FILE_NAME_ENGLISH[] = "en_";
inline constexpr char PRIFIX_FILE_NAME_JAPANESE[] = "ja_";
// Not the ISO language code, which is "ko". A prefix built from a system language code would miss
// these files.
inline constexpr char PRIFIX_FILE_NAME_KOREAN[] = "kr_";
// Four characters long, like the next one, while the three above have three. Code that strips a
// prefix has to use its actual length.
inline constexpr char PRIFIX_FILE_NAME_CHINESE_TRANDITIONAL[] = "han_";
inline constexpr char PRIFIX_FILE_NAME_CHINESE_SIMPLIFIED[] = "kan_";

}  // namespace zorvi::CO
