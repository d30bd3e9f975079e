/*
 * Names the positions by which cells of the master tables, and entries of the lists packed into
 * single cells, are read. Positions count from 0 and start anew for each table and each inner
 * list, so a constant fits only the row or list that its prefix names. The numbers must follow the
 * data: a column inserted in the middle shifts all later positions of that table. Translated texts
 * keep the order EN, JA, KAN, HAN, KR.
 */
#pragma once

/// Cell positions in the master tables and in the lists inside their cells.
namespace zorvi::CO {

// Credits
inline constexpr int CSV_INDEX_CREDIT_GENRE_NAME_EN = 0;
// Genre and name alternate here, so language k, counted from 0, has its genre in cell 2k and its
// name in cell 2k + 1. For KR, k is 4, which gives cells 8 and 9.
inline constexpr int CSV_INDEX_CREDIT_NAME_EN = 1;
inline constexpr int CSV_INDEX_CREDIT_GENRE_NAME_JA = 2;
inline constexpr int CSV_INDEX_CREDIT_NAME_JA = 3;
inline constexpr int CSV_INDEX_CREDIT_GENRE_NAME_KAN = 4;
inline constexpr int CSV_INDEX_CREDIT_NAME_KAN = 5;
inline constexpr int CSV_INDEX_CREDIT_GENRE_NAME_HAN = 6;
inline constexpr int CSV_INDEX_CREDIT_NAME_HAN = 7;
inline constexpr int CSV_INDEX_CREDIT_GENRE_NAME_KR = 8;
inline constexpr int CSV_INDEX_CREDIT_NAME_KR = 9;
// One cell for the whole row, whatever the language, placed after the five language pairs.
inline constexpr int CSV_INDEX_CREDIT_URL = 10;

// Player characters
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_ID = 0;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_FACTER_HP = 1;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_FACTER_SP = 2;
// The six statuses run AGI, STR, DEX, VIT, INT, LUK in cells 3 to 8. An enemy's status list has
// them in the same order five places later, so STR is 4 here and 9 there.
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_AGI = 3;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_STR = 4;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_DEX = 5;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_VIT = 6;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_INT = 7;
inline constexpr int CSV_INDEX_PLAYER_CHARACTER_BASE_INFO_STATUS_LUK = 8;

// Levels
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_LV = 0;
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_BASE_HP = 1;
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_BASE_SP = 2;
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_NEED_EXP = 3;
// A running total beside the amount for a single level. Changing the need of one level therefore
// also means changing the totals that include it.
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_TOTAL_EXP = 4;
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_EARN_STATUS_POINT = 5;
// The same pairing as for experience: cell 5 holds what one level earns, this one the sum so far.
inline constexpr int CSV_INDEX_PLAYER_BASE_STATUS_INFO_EARN_TOTAL_STATUS_POINT = 6;

// Rare contents
inline constexpr int CSV_INDEX_RARE_CONTENT_ID = 0;
inline constexpr int CSV_INDEX_RARE_CONTENT_TARGET_TYPE = 1;
// Cells 2 to 6 hold the same five effect fields as cells 8 to 12 of an item, in the same order and
// six places lower. The auto skill, for example, is 5 here and 11 there.
inline constexpr int CSV_INDEX_RARE_CONTENT_BUFF_STATUS_CHANGE_INFO = 2;
inline constexpr int CSV_INDEX_RARE_CONTENT_BUFF_TIME_TYPE = 3;
inline constexpr int CSV_INDEX_RARE_CONTENT_BUFF_ACTIVE_TIME = 4;
inline constexpr int CSV_INDEX_RARE_CONTENT_AUTO_SKILL_INFO = 5;
inline constexpr int CSV_INDEX_RARE_CONTENT_BAD_STATUS_INFO = 6;
inline constexpr int CSV_INDEX_RARE_CONTENT_EQUIP_OPTION_INFO = 7;
// Counts inside the list held by cell 7, not along the row, so it does not clash with
// CSV_INDEX_RARE_CONTENT_ID, which is 0 as well.
inline constexpr int CSV_INDEX_RARE_CONTENT_EQUIP_OPTION_INFO_ID = 0;
inline constexpr int CSV_INDEX_RARE_CONTENT_EQUIP_OPTION_INFO_BASE_VALUE = 1;

// Items
inline constexpr int CSV_INDEX_ITEM_ID = 0;
inline constexpr int CSV_INDEX_ITEM_TYPE = 1;
inline constexpr int CSV_INDEX_ITEM_COUNT = 2;
inline constexpr int CSV_INDEX_ITEM_RARITY = 3;
inline constexpr int CSV_INDEX_ITEM_PRICE = 4;
inline constexpr int CSV_INDEX_ITEM_SORT_ORDER = 5;
inline constexpr int CSV_INDEX_ITEM_ICON_TEMPLATE_NAME = 6;
inline constexpr int CSV_INDEX_ITEM_USE_FEEDBACK_NAME = 7;
inline constexpr int CSV_INDEX_ITEM_BUFF_STATUS_CHANGE_INFO = 8;
inline constexpr int CSV_INDEX_ITEM_BUFF_TIME_TYPE = 9;
inline constexpr int CSV_INDEX_ITEM_BUFF_ACTIVE_TIME = 10;
inline constexpr int CSV_INDEX_ITEM_AUTO_SKILL_INFO = 11;
inline constexpr int CSV_INDEX_ITEM_BAD_STATUS_EFFECT_INFO = 12;
// Names fill cells 13 to 17 and descriptions 18 to 22, so a description lies five cells after the
// name in the same language: JA is 14 and 19.
inline constexpr int CSV_INDEX_ITEM_NAME_EN = 13;
inline constexpr int CSV_INDEX_ITEM_NAME_JA = 14;
inline constexpr int CSV_INDEX_ITEM_NAME_KAN = 15;
inline constexpr int CSV_INDEX_ITEM_NAME_HAN = 16;
inline constexpr int CSV_INDEX_ITEM_NAME_KR = 17;
inline constexpr int CSV_INDEX_ITEM_DESCRIPTION_EN = 18;
inline constexpr int CSV_INDEX_ITEM_DESCRIPTION_JA = 19;
inline constexpr int CSV_INDEX_ITEM_DESCRIPTION_KAN = 20;
inline constexpr int CSV_INDEX_ITEM_DESCRIPTION_HAN = 21;
inline constexpr int CSV_INDEX_ITEM_DESCRIPTION_KR = 22;
// From here on the cells belong to equipment. A general item's row has 23 cells, 0 to 22, so this
// position is already past its end and the kind of item must be known before reading it.
inline constexpr int CSV_INDEX_ITEM_WEAPON_PROTECTOR_TYPE = 23;
inline constexpr int CSV_INDEX_ITEM_ELEMENT_TYPE = 24;
inline constexpr int CSV_INDEX_ITEM_PERFORMANCE = 25;
inline constexpr int CSV_INDEX_ITEM_REQUIRED_LEVEL = 26;
inline constexpr int CSV_INDEX_ITEM_REFINERY_VALUE = 27;

// Inside a status change, an auto skill and a bad-status attack
inline constexpr int CSV_INDEX_BUFF_INFO_TARGET_STATUS_TYPE = 0;
inline constexpr int CSV_INDEX_BUFF_INFO_STATUS_CHAGE_TYPE = 1;
// The change is given as a range, with its lower bound here and its upper bound in the next entry.
inline constexpr int CSV_INDEX_BUFF_INFO_CHANGE_VALUE_MIN = 2;
inline constexpr int CSV_INDEX_BUFF_INFO_CHANGE_VALUE_MAX = 3;
inline constexpr int CSV_INDEX_AUTO_SKILL_INFO_ID = 0;
inline constexpr int CSV_INDEX_AUTO_SKILL_INFO_LEVEL = 1;
// On the 0 to 100 scale. The chance is the third entry both here and in a bad-status attack, but
// the first two entries differ in meaning.
inline constexpr int CSV_INDEX_AUTO_SKILL_INFO_ACTIVATE_PERCENT = 2;
inline constexpr int CSV_INDEX_BAD_STATUS_INFO_TYPE = 0;
// An enemy's weapon carries the same three values directly in its own list, ten places later: type
// 10, duration 11 and percent 12.
inline constexpr int CSV_INDEX_BAD_STATUS_INFO_DURATION = 1;
inline constexpr int CSV_INDEX_BAD_STATUS_INFO_ACTIVATE_PERCENT = 2;

// Owned items
inline constexpr int CSV_INDEX_OWN_ITEM_ID = 0;
inline constexpr int CSV_INDEX_OWN_ITEM_COUNT = 1;
// The first four cells, 0 to 3, are common to all owned items.
inline constexpr int CSV_INDEX_OWN_ITEM_IS_LOCK = 2;
inline constexpr int CSV_INDEX_OWN_ITEM_IS_CONFIRMED = 3;
// Present for weapons and protectors only, since a general item's row ends at cell 3.
inline constexpr int CSV_INDEX_OWN_ITEM_REFINERY_VALUE = 4;
// One cell that holds a list of ids, so it has to be split again after the row has been split.
inline constexpr int CSV_INDEX_OWN_ITEM_RARE_CONTENT_ID_CSV = 5;
// Present for weapons only; a protector's row has six cells and ends at 5.
inline constexpr int CSV_INDEX_OWN_ITEM_ELEMENT_TYPE = 6;
inline constexpr int CSV_COLUMN_COUNT_OF_MASTER_EQUIP = 27;
// The counts are numbers of cells, not positions: 23 cells end at position 22, which is
// CSV_INDEX_ITEM_DESCRIPTION_KR. Adding a column to a table means raising its count as well as
// adding its position.
inline constexpr int CSV_COLUMN_COUNT_OF_MASTER_GENERAL = 23;
inline constexpr int CSV_COLUMN_COUNT_OF_ITEM_SHOP = 1;
// Cells 0 to 6. The three owned layouts share their beginning and differ only in where they stop,
// so a new cell in the middle would move the later ones for every longer layout.
inline constexpr int CSV_COLUMN_COUNT_OF_OWN_ITEM_WEAPON = 7;
inline constexpr int CSV_COLUMN_COUNT_OF_OWN_ITEM_PROTECTOR = 6;
inline constexpr int CSV_COLUMN_COUNT_OF_OWN_ITEM_GENERAL = 4;

// Status point costs
inline constexpr int CSV_INDEX_NEED_STATUS_POINT_INFO_TARGET_VALUE = 0;
// The price belongs to the status value in cell 0 of the same row.
inline constexpr int CSV_INDEX_NEED_STATUS_POINT_INFO_NEED_POINT = 1;

// Equipment options
inline constexpr int CSV_INDEX_EQUIP_OPTION_ID = 0;
inline constexpr int CSV_INDEX_EQUIP_OPTION_TYPE = 1;
inline constexpr int CSV_INDEX_EQUIP_OPTION_EXECUTE_CLASS = 2;
// Options have a single translated text, in cells 3 to 7, where items and skills have both a name
// and a description.
inline constexpr int CSV_INDEX_EQUIP_OPTION_CAPTION_EN = 3;
inline constexpr int CSV_INDEX_EQUIP_OPTION_CAPTION_JA = 4;
inline constexpr int CSV_INDEX_EQUIP_OPTION_CAPTION_KAN = 5;
inline constexpr int CSV_INDEX_EQUIP_OPTION_CAPTION_HAN = 6;
inline constexpr int CSV_INDEX_EQUIP_OPTION_CAPTION_KR = 7;

// Skills
inline constexpr int CSV_INDEX_SKILL_ID = 0;
inline constexpr int CSV_INDEX_SKILL_PARENT_SKILL_ID = 1;
inline constexpr int CSV_INDEX_SKILL_USE_SP = 2;
inline constexpr int CSV_INDEX_SKILL_EXECUTE_TIME = 3;
inline constexpr int CSV_INDEX_SKILL_BASE_DELAY = 4;
inline constexpr int CSV_INDEX_SKILL_MAX_LEVEL = 5;
// Goes with the parent id in cell 1: the level is that of the parent, not of the skill in this
// row.
inline constexpr int CSV_INDEX_SKILL_NEED_PARENT_SKILL_LEVEL = 6;
inline constexpr int CSV_INDEX_SKILL_EXECUTE_SKILL_TYPE = 7;
inline constexpr int CSV_INDEX_SKILL_TARGET_SKILL_TYPE = 8;
inline constexpr int CSV_INDEX_SKILL_WEAPON_TYPE = 9;
inline constexpr int CSV_INDEX_SKILL_IS_CANCEL_SKILL_WHEN_UNEQUIP = 10;
inline constexpr int CSV_INDEX_SKILL_CATEGORY_TYPE = 11;
inline constexpr int CSV_INDEX_SKILL_EXECUTE_CLASS = 12;
// Translated texts lie in cells 13 to 22 as they do for items, but through separate constants, so
// a column added to one table leaves the other's positions alone.
inline constexpr int CSV_INDEX_SKILL_NAME_EN = 13;
inline constexpr int CSV_INDEX_SKILL_NAME_JA = 14;
inline constexpr int CSV_INDEX_SKILL_NAME_KAN = 15;
inline constexpr int CSV_INDEX_SKILL_NAME_HAN = 16;
inline constexpr int CSV_INDEX_SKILL_NAME_KR = 17;
inline constexpr int CSV_INDEX_SKILL_DESCRIPTION_EN = 18;
inline constexpr int CSV_INDEX_SKILL_DESCRIPTION_JA = 19;
inline constexpr int CSV_INDEX_SKILL_DESCRIPTION_KAN = 20;
inline constexpr int CSV_INDEX_SKILL_DESCRIPTION_HAN = 21;
inline constexpr int CSV_INDEX_SKILL_DESCRIPTION_KR = 22;

// Dungeons
inline constexpr int CSV_INDEX_DUNGEON_ID = 0;
inline constexpr int CSV_INDEX_DUNGEON_TYPE = 1;
inline constexpr int CSV_INDEX_DUNGEON_THEME = 2;
inline constexpr int CSV_INDEX_DUNGEON_MAX_LEVEL = 3;
inline constexpr int CSV_INDEX_DUNGEON_DIRECTIONAL_LIGHT_COLOR = 4;
inline constexpr int CSV_INDEX_DUNGEON_DIRECTIONAL_LIGHT_INTENSITY = 5;
inline constexpr int CSV_INDEX_DUNGEON_FOG_COLOR = 6;
inline constexpr int CSV_INDEX_DUNGEON_FOG_INTENSITY = 7;
// Fog has three cells, 6 to 8, with its alpha apart from its colour; the directional light has
// only colour and intensity.
inline constexpr int CSV_INDEX_DUNGEON_FOG_ALPHA = 8;
inline constexpr int CSV_INDEX_DUNGEON_NAME_EN = 9;
inline constexpr int CSV_INDEX_DUNGEON_NAME_JA = 10;
inline constexpr int CSV_INDEX_DUNGEON_NAME_KAN = 11;
inline constexpr int CSV_INDEX_DUNGEON_NAME_HAN = 12;
inline constexpr int CSV_INDEX_DUNGEON_NAME_KR = 13;

// Enemies
inline constexpr int CSV_INDEX_ENEMY_ID = 0;
// Weapon slot n is in cell n, for n from 1 to 3. Each of these cells holds a whole list, read with
// the CSV_INDEX_ENEMY_WEAPON positions further down, which begin again at 0.
inline constexpr int CSV_INDEX_ENEMY_WEAPON_INFO_1 = 1;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_INFO_2 = 2;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_INFO_3 = 3;
// The cell in the enemy's row that holds the status list. The longer names beginning with
// CSV_INDEX_ENEMY_STATUS are positions within that list and must not be used on the row.
inline constexpr int CSV_INDEX_ENEMY_STATUS = 4;
inline constexpr int CSV_INDEX_ENEMY_WALK_SPEED = 5;
inline constexpr int CSV_INDEX_ENEMY_RUN_SPEED = 6;
inline constexpr int CSV_INDEX_ENEMY_DROP_ITEMS_ID = 7;
inline constexpr int CSV_INDEX_ENEMY_GEM = 8;
inline constexpr int CSV_INDEX_ENEMY_GOLD = 9;
inline constexpr int CSV_INDEX_ENEMY_IS_BOSS = 10;
inline constexpr int CSV_INDEX_ENEMY_NAME_EN = 11;
inline constexpr int CSV_INDEX_ENEMY_NAME_JA = 12;
inline constexpr int CSV_INDEX_ENEMY_NAME_KAN = 13;
inline constexpr int CSV_INDEX_ENEMY_NAME_HAN = 14;
inline constexpr int CSV_INDEX_ENEMY_NAME_KR = 15;

// Inside an enemy's status
inline constexpr int CSV_INDEX_ENEMY_STATUS_LEVEL = 0;
inline constexpr int CSV_INDEX_ENEMY_STATUS_HP = 1;
inline constexpr int CSV_INDEX_ENEMY_STATUS_SP = 2;
inline constexpr int CSV_INDEX_ENEMY_STATUS_ATK = 3;
inline constexpr int CSV_INDEX_ENEMY_STATUS_MATK = 4;
inline constexpr int CSV_INDEX_ENEMY_STATUS_DEF = 5;
inline constexpr int CSV_INDEX_ENEMY_STATUS_MDEF = 6;
inline constexpr int CSV_INDEX_ENEMY_STATUS_EXP = 7;
inline constexpr int CSV_INDEX_ENEMY_STATUS_AGI = 8;
inline constexpr int CSV_INDEX_ENEMY_STATUS_STR = 9;
inline constexpr int CSV_INDEX_ENEMY_STATUS_DEX = 10;
inline constexpr int CSV_INDEX_ENEMY_STATUS_VIT = 11;
inline constexpr int CSV_INDEX_ENEMY_STATUS_INT = 12;
inline constexpr int CSV_INDEX_ENEMY_STATUS_LUK = 13;
// The last of fifteen entries, 0 to 14, so a status list needs all fifteen for this position to
// exist.
inline constexpr int CSV_INDEX_ENEMY_STATUS_ELEMENT = 14;

// Inside an enemy's weapon
inline constexpr int CSV_INDEX_ENEMY_WEAPON_TEMPLATE_NAME = 0;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_USE_PERCENT = 1;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_DAMAGE_PERCENT = 2;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_ELEMENT_TYPE = 3;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_DELAY_BEFORE_USE = 4;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_TIME_BETWEEN_USES = 5;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_DAMAGE_INITIAL_DELAY = 6;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_DAMAGE_ACTIVE_DURATION = 7;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_DISTANCE_MOVE_TO_PLAYER = 8;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_DISTANCE_ATTACK_TO_PLAYER = 9;
// Entries 10 to 12 describe the bad status that the weapon may cause, unpacked into the weapon's
// list instead of nested as a list of their own.
inline constexpr int CSV_INDEX_ENEMY_WEAPON_BAD_STATUS_INFO_TYPE = 10;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_BAD_STATUS_INFO_DURATION = 11;
inline constexpr int CSV_INDEX_ENEMY_WEAPON_BAD_STATUS_INFO_ACTIVATE_PERCENT = 12;

// Inside a placement
inline constexpr int CSV_INDEX_ENEMY_PLACEMENT_INFO_ENEMY_ID = 0;
// A placement is a pair: with 12 and 3 in it, enemy id 12 is placed three times.
inline constexpr int CSV_INDEX_ENEMY_PLACEMENT_INFO_ENEMY_COUNT = 1;

// Quests
inline constexpr int CSV_INDEX_QUEST_ID = 0;
inline constexpr int CSV_INDEX_QUEST_CONTENT_TYPE = 1;
inline constexpr int CSV_INDEX_QUEST_DEFEAT_TYPE = 2;
inline constexpr int CSV_INDEX_QUEST_TARGET_DUNGEON_TYPE = 3;
inline constexpr int CSV_INDEX_QUEST_CATEGORY_TYPE = 4;
inline constexpr int CSV_INDEX_QUEST_TARGET_VALUE = 5;
inline constexpr int CSV_INDEX_QUEST_REWARD_ITEM_ID = 6;
// A list inside one cell, between the reward's item id in cell 6 and its amount in cell 8.
inline constexpr int CSV_INDEX_QUEST_RARE_CONTENT_CSV = 7;
inline constexpr int CSV_INDEX_QUEST_REWARD_AMOUNT = 8;

}  // namespace zorvi::CO
