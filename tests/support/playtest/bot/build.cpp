/*
 * Holds the fixed table of play styles and finds one by name. Each entry joins a weapon with the
 * split of status points, an ordered list of skill lessons, the skills for the shortcuts and a
 * number of SP potions. The skill ids are named once as constants, and the table refers to them by
 * those names.
 */
#include "support/playtest/bot/build.h"

#include "support/playtest/session.h"

namespace playtest {
namespace {

using enum EditableStatusType;

// The ids of one row share their first three digits unless the row mixes several lines of skills.
// Only the dagger build learns these three.
constexpr char DAGGER_MASTERY[] = "501000", TWIN_FANGS[] = "501010", VIPERS_DANCE[] = "501020";
// A skill may stand in the lessons more than once with a rising level: the melee build lists
// SWORD_MASTERY at 3 and later at 10, with other skills in between. Moving a lesson therefore
// changes when points are spent, not just how the list reads.
constexpr char SWORD_MASTERY[] = "502000", CROSS_CUT[] = "502010", THREEFOLD_OATH[] = "502020";
// The four builds for close combat open alike, with the mastery at 3 and the second skill of its
// row at 1. The second skill then stands at 5 before the third is listed at 1.
constexpr char GREATSWORD_MASTERY[] = "503000", BACKSWING[] = "503010", TOLLING_BELL[] = "503020";
constexpr char AXE_MASTERY[] = "504000", HACK_AND_HEW[] = "504010", TIMBERFALL[] = "504020";
// Shared by the melee, dagger, greatsword and axe builds, so a changed id here touches four
// entries.
constexpr char SUNSHINE_FORCE[] = "505000", SHINING_BLAST[] = "505010";
// The axe build lists the first two at 1 just ahead of FROST_WAVE at 10; the greatsword build
// takes those two to 10 and leaves out the third.
constexpr char FLAME_WAVE[] = "506000", QUAKE_WAVE[] = "506010", FROST_WAVE[] = "506020";
// Found only in the melee and dagger builds, which both keep a shield.
constexpr char SHIELD_BASH[] = "507000";
constexpr char BOW_MASTERY[] = "508000", HAWKS_BREATH[] = "508010";
constexpr char FORCE_ARROW[] = "509000", CANNON_ARROW[] = "509010", BURST_ARROW[] = "509020";
constexpr char STAFF_MASTERY[] = "511000", STILL_MIND[] = "511010";
constexpr char CINDER_SHOT[] = "512000", FIREBALL[] = "512010", PEBBLE_SHOT[] = "514000", ROLLING_BOULDER[] = "514010";
constexpr char ICICLE_SHOT[] = "516000";
// SECOND_WIND is in all six builds. HEAL comes after it wherever it is listed.
constexpr char SECOND_WIND[] = "518000", HEAL[] = "518010";
// The dagger build puts MISTS_BREATH at 5 before FORTUNES_BREATH, and raises it to 10 at the very
// end.
constexpr char HARES_BREATH[] = "519000", MISTS_BREATH[] = "519010", FORTUNES_BREATH[] = "519020";

// clang-format off
const Build BUILDS[] = {
    {.name = "melee",
     .weapon = ItemWeaponType::Sword,
     .shares = {{Str, 52}, {Vit, 22}, {Dex, 13}, {Agi, 13}},
     .lessons = {{SWORD_MASTERY, 3}, {CROSS_CUT, 1}, {SUNSHINE_FORCE, 6}, {SWORD_MASTERY, 10}, {CROSS_CUT, 5},
                 {THREEFOLD_OATH, 1}, {SUNSHINE_FORCE, 10}, {SECOND_WIND, 10}, {SHINING_BLAST, 10}, {CROSS_CUT, 10},
                 {THREEFOLD_OATH, 10}, {HARES_BREATH, 10}, {SHIELD_BASH, 10}, {HEAL, 10}},
     .favouriteSkills = {SHINING_BLAST, SUNSHINE_FORCE, SHIELD_BASH, HARES_BREATH, HEAL},
     .spPotions = 10},
    // Quick and nimble: many light blows, critical ones under Fortune's Breath, and a shield.
    {.name = "dagger",
     .weapon = ItemWeaponType::Dagger,
     .shares = {{Str, 48}, {Vit, 22}, {Agi, 18}, {Luk, 12}},
     .lessons = {{DAGGER_MASTERY, 3}, {TWIN_FANGS, 1}, {SUNSHINE_FORCE, 6}, {TWIN_FANGS, 5}, {VIPERS_DANCE, 1},
                 {DAGGER_MASTERY, 10}, {SUNSHINE_FORCE, 10}, {SECOND_WIND, 10}, {SHINING_BLAST, 10},
                 {HARES_BREATH, 10}, {MISTS_BREATH, 5}, {FORTUNES_BREATH, 10}, {VIPERS_DANCE, 10},
                 {TWIN_FANGS, 10}, {SHIELD_BASH, 10}, {MISTS_BREATH, 10}},
     .favouriteSkills = {SHINING_BLAST, SUNSHINE_FORCE, SHIELD_BASH, FORTUNES_BREATH, HARES_BREATH},
     .spPotions = 10},
    // Wide swings in both hands, and crescents thrown in the element that the enemy fears.
    {.name = "greatsword",
     .weapon = ItemWeaponType::TowHandSword,
     .shield = false,
     .shares = {{Str, 54}, {Vit, 26}, {Dex, 10}, {Agi, 10}},
     .lessons = {{GREATSWORD_MASTERY, 3}, {BACKSWING, 1}, {SUNSHINE_FORCE, 6}, {GREATSWORD_MASTERY, 10},
                 {BACKSWING, 5}, {TOLLING_BELL, 1}, {SUNSHINE_FORCE, 10}, {SECOND_WIND, 10}, {SHINING_BLAST, 10},
                 {FLAME_WAVE, 10}, {QUAKE_WAVE, 10}, {BACKSWING, 10}, {TOLLING_BELL, 10}, {HEAL, 10}},
     .favouriteSkills = {SHINING_BLAST, SUNSHINE_FORCE, FLAME_WAVE, QUAKE_WAVE, HEAL},
     .spPotions = 15},
    // The slowest blows and no shield: AGI quickens the swing, and crescents of frost strike a boss from out of its
    // reach. Berserk would leave the hero no guard at all, and a boss then kills it.
    {.name = "axe",
     .weapon = ItemWeaponType::Axe,
     .shield = false,
     .shares = {{Str, 46}, {Vit, 24}, {Agi, 20}, {Dex, 10}},
     .lessons = {{AXE_MASTERY, 3}, {HACK_AND_HEW, 1}, {SUNSHINE_FORCE, 6}, {AXE_MASTERY, 10}, {HACK_AND_HEW, 5},
                 {TIMBERFALL, 1}, {SUNSHINE_FORCE, 10}, {SECOND_WIND, 10}, {SHINING_BLAST, 10}, {HEAL, 10},
                 {HARES_BREATH, 10}, {FLAME_WAVE, 1}, {QUAKE_WAVE, 1}, {FROST_WAVE, 10}, {HACK_AND_HEW, 10},
                 {TIMBERFALL, 10}},
     .favouriteSkills = {SHINING_BLAST, SUNSHINE_FORCE, FROST_WAVE, HARES_BREATH, HEAL},
     .spPotions = 10},
    {.name = "bow",
     .weapon = ItemWeaponType::Bow,
     .shield = false,
     .shares = {{Dex, 52}, {Vit, 22}, {Agi, 20}, {Luk, 6}},
     .lessons = {{BOW_MASTERY, 5}, {FORCE_ARROW, 6}, {BOW_MASTERY, 10}, {FORCE_ARROW, 10}, {CANNON_ARROW, 10},
                 {SECOND_WIND, 10}, {BURST_ARROW, 10}, {HARES_BREATH, 10}, {HAWKS_BREATH, 10}},
     .favouriteSkills = {BURST_ARROW, CANNON_ARROW, FORCE_ARROW, HARES_BREATH, HAWKS_BREATH},
     .spPotions = 10},
    {.name = "magic",
     .weapon = ItemWeaponType::Staff,
     .shares = {{Int, 54}, {Dex, 24}, {Vit, 22}},
     .lessons = {{CINDER_SHOT, 10}, {STAFF_MASTERY, 3}, {STILL_MIND, 3}, {PEBBLE_SHOT, 10}, {STAFF_MASTERY, 10},
                 {ICICLE_SHOT, 10}, {STILL_MIND, 10}, {FIREBALL, 10}, {ROLLING_BOULDER, 10},
                 {SECOND_WIND, 10}},
     .favouriteSkills = {FIREBALL, ROLLING_BOULDER, CINDER_SHOT, PEBBLE_SHOT, ICICLE_SHOT},
     .spPotions = 25},
};
// clang-format on

}  // namespace

// The reference points into the static table, so it stays valid while the program runs. The table
// holds strings and vectors built at startup, so don't call this from another file's static
// initialiser.
const Build& Build::Named(std::string_view name) {
    // The match is exact, case included, and the first one wins, so names must differ. A new entry
    // should also keep to what the present ones share: shares that add up to 100, as 52 + 22 + 13
    // + 13 do for melee, and five favourite skills that all appear in its lessons.
    const auto* build = std::ranges::find(BUILDS, name, &Build::name);
    if (build == std::end(BUILDS)) throw Failure(fmt::format("there is no style \"{}\"", name));
    return *build;
}

}  // namespace playtest
