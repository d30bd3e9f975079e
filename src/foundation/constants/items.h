/*
 * Brings together the economy of items: prices, refining, rare contents, drops and carrying
 * limits, plus the ids of items that the rules name directly. Several values depend on each other
 * without a check, such as the rarity counts and their maximum, so they have to be changed
 * together.
 */
#pragma once

#include <array>

/// Prices, refining, drops and the items that the rules know by id.
namespace zorvi::CO {
inline constexpr int MAX_DROP_GEM_COUNT = 20;
inline constexpr int REFINING_NEED_GEM_COUNT = 20;

// Rarity of a drop
inline constexpr int DROP_ITEM_RARITY_PERCENT_HN = 40;
inline constexpr int DROP_ITEM_RARITY_PERCENT_R = 20;
inline constexpr int DROP_ITEM_RARITY_PERCENT_SR = 10;
inline constexpr int DROP_ITEM_RARITY_PERCENT_SSR = 5;

// Prices
inline constexpr float ITEM_PRICE_SELL_RATE = 0.2f;
inline constexpr float ITEM_PRICE_UNDO_REFINING_FAIL_RATE = 3.0f;
inline constexpr float ITEM_PRICE_ELEMENT_CHANGE_RATE = 5.0f;
inline constexpr float ITEM_PRICE_SHADY_MAN_RATE = 5.0f;

// Refining
inline constexpr int REFINING_SAFE_VALUE = 6;
// Also the size of the bonus tables at the end. Raising it without adding entries fills the new
// levels with a bonus of 0, and lowering it stops the build because the tables have too many
// values.
inline constexpr int MAX_REFINING_VALUE = 12;
inline constexpr float REFINING_SUCCESS_DOWN_RATE = 0.2f;
inline constexpr int REFINING_SUCCESS_PERCENT_MIN = 10;
// Equal to the count for SSR below, the highest of the rarities.
inline constexpr int MAX_RARE_CONTENT_COUNT = 4;

// What an empty equipment slot holds
inline constexpr char ITEM_ID_NOT_EQUIP[] = "0000000";
inline constexpr char ITEM_NAME_NOT_EQUIP_JA[] = "装備なし";
inline constexpr char ITEM_NAME_NOT_EQUIP_EN[] = "No equipment";
// KAN is the simplified Chinese text and HAN the traditional one.
inline constexpr char ITEM_NAME_NOT_EQUIP_KAN[] = "没有装备";
inline constexpr char ITEM_NAME_NOT_EQUIP_HAN[] = "沒有裝備";
inline constexpr char ITEM_NAME_NOT_EQUIP_KR[] = "장비 없음";

// Changing a weapon's element
inline constexpr int WEAPON_LV_ZONE_01_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT = 5;
inline constexpr int WEAPON_LV_ZONE_02_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT = 10;
inline constexpr int WEAPON_LV_ZONE_03_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT = 15;
inline constexpr int WEAPON_LV_ZONE_04_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT = 20;
inline constexpr int WEAPON_LV_ZONE_05_CHANGE_ELEMENT_NEED_CRYSTAL_COUNT = 25;
// Each zone runs from its minimum to just below the next: 1 to 49, 50 to 119, 120 to 179, 180 to
// 235, and 236 upward. A level 130 weapon is in zone 3 and needs 15 crystals.
inline constexpr int WEAPON_LV_ZONE_01_CHANGE_ELEMENT_LV_MIN = 1;
inline constexpr int WEAPON_LV_ZONE_02_CHANGE_ELEMENT_LV_MIN = 50;
inline constexpr int WEAPON_LV_ZONE_03_CHANGE_ELEMENT_LV_MIN = 120;
inline constexpr int WEAPON_LV_ZONE_04_CHANGE_ELEMENT_LV_MIN = 180;
inline constexpr int WEAPON_LV_ZONE_05_CHANGE_ELEMENT_LV_MIN = 236;

// Rare contents
inline constexpr int RARE_CONTENT_COUNT_BY_RARITY_N = 0;
inline constexpr int RARE_CONTENT_COUNT_BY_RARITY_HN = 1;
inline constexpr int RARE_CONTENT_COUNT_BY_RARITY_R = 2;
inline constexpr int RARE_CONTENT_COUNT_BY_RARITY_SR = 3;
inline constexpr int RARE_CONTENT_COUNT_BY_RARITY_SSR = 4;

// Fixed items
inline constexpr char ITEM_ID_GEM[] = "0001000";
inline constexpr char ITEM_ID_GOLD[] = "0002000";
inline constexpr char ITEM_ID_CRYSTAL_BLUE[] = "0003000";
inline constexpr char ITEM_ID_CRYSTAL_RED[] = "0003010";
inline constexpr char ITEM_ID_CRYSTAL_YELLOW[] = "0003020";
inline constexpr char TUTORIAL_INITIAL_WEAPON_ID[] = "2000000";
inline constexpr char TUTORIAL_INITIAL_ITEM_ID[] = "1000000";
inline constexpr int TUTORIAL_INITIAL_ITEM_COUNT = 10;

// Drops
inline constexpr int ENEMY_DROP_ITEM_COUNT = 6;
inline constexpr float GET_DROP_PERCENT_OF_ITEM_1 = 10.0f;
inline constexpr float GET_DROP_PERCENT_OF_ITEM_2 = 10.0f;
inline constexpr float GET_DROP_PERCENT_OF_ITEM_3 = 2.0f;
inline constexpr float GET_DROP_PERCENT_OF_ITEM_4 = 2.0f;
inline constexpr float GET_DROP_PERCENT_OF_ITEM_5 = 2.0f;
inline constexpr float GET_DROP_PERCENT_OF_ITEM_6 = 2.0f;
inline constexpr float GET_DROP_PERCENT_OF_GEM = 20.0f;
inline constexpr float GET_DROP_PERCENT_OF_GOLD = 50.0f;
inline constexpr float GET_DROP_PERCENT_OF_CRYSTAL = 7.0f;
inline constexpr float GET_DROP_COUNT_GEM_PERCENT_MIN = 0.5f;
inline constexpr float GET_DROP_COUNT_GEM_PERCENT_MAX = 1.0f;
// Bounds written as fractions: an amount of 100 gold becomes 70 to 120, while gems range from 50
// to 100.
inline constexpr float GET_DROP_COUNT_GOLD_PERCENT_MIN = 0.7f;
inline constexpr float GET_DROP_COUNT_GOLD_PERCENT_MAX = 1.2f;
inline constexpr float GET_DROP_COUNT_CRYSTAL_PERCENT_MIN = 0.5f;
inline constexpr float GET_DROP_COUNT_CRYSTAL_PERCENT_MAX = 1.0f;
inline constexpr float DROP_CRYSTAL_COUNT_BASE_LV_FACTOR = 50.0f;
inline constexpr float DROP_ITEM_GENERATE_POS_Y = 1.0f;

// Limits
inline constexpr int MAX_SAME_ITEM_COUNT = 30;
// Crystals have their own, higher limit than the 30 for other items.
inline constexpr int MAX_CRYSTAL_COUNT = 99;
inline constexpr float STAGE_ITEM_LIFE_TIME_SEC = 120.0f;

// The bonus of refine level r is entry r - 1.
inline constexpr std::array<float, MAX_REFINING_VALUE> REFINING_ATK_BOUNUS_RATE = {1,  2,  3,  5,  7,  9,
                                                                                   12, 15, 19, 25, 34, 48};
// A copy of the attack table, so editing that one changes defence too. Level 7 reads entry 6,
// which is 12. Level 0 has no entry and must be handled before the lookup.
inline constexpr std::array<float, MAX_REFINING_VALUE> REFINING_DEF_BOUNUS_RATE = REFINING_ATK_BOUNUS_RATE;

}  // namespace zorvi::CO
