/*
 * Holds the plain values of a slot, builds the sprite and template paths from them, and stores
 * them under keys that carry the slot's index. CharacterIndex therefore has to be set before a
 * profile is written or read, and it is not itself saved. Loading checks the name, the enums and
 * the look indices, because other code uses them directly, as CharacterHair does with the hair
 * style. The dungeon flag stays out of backups in both directions.
 */
#include "model/characters/player_profile.h"

#include "engine/widgets/text/utf8.h"
#include "foundation/co.h"
#include "foundation/zorvi_util.h"
#include "model/root/message_boxes.h"

namespace zorvi {
namespace {

// These strings are the save format. A changed key, including its trailing digits, no longer finds
// the value stored under the old one.
constexpr char PREFS_KEY_CHARACTER_IS_EMPTY[] = "P_K_IS_CHA_EMP";
constexpr char PREFS_KEY_CHARACTER_IS_RECEIVED_INITIAL_EQUIP[] = "P_K_IS_REV_INIT_EQP";
constexpr char PREFS_KEY_CHARACTER_IS_IN_DUNGEON[] = "P_K_IS_IN_DUN";
constexpr char PREFS_KEY_CHARACTER_IS_USED_STATUS_RESET[] = "P_K_IS_USE_STAT_RES_003";
constexpr char PREFS_KEY_CHARACTER_IS_USED_SKILL_RESET[] = "P_K_IS_USE_SKIL_RES_002";
constexpr char PREFS_KEY_CHARACTER_NAME[] = "P_K_CHA_NAME";
constexpr char PREFS_KEY_CHARACTER_ID[] = "P_K_CHA_ID";
constexpr char PREFS_KEY_CHARACTER_SELECT_DIFFICULTY[] = "P_K_CHA_DIFFICULTY";
constexpr char PREFS_KEY_CHARACTER_JOB_TYPE[] = "P_K_CHA_JOB";
constexpr char PREFS_KEY_CHARACTER_GENDER_TYPE[] = "P_K_CHA_GEN";
constexpr char PREFS_KEY_CHARACTER_HAIR_COLOR_INDEX[] = "P_K_CHA_HAIR_COL";
constexpr char PREFS_KEY_CHARACTER_SKIN_COLOR_INDEX[] = "P_K_CHA_SKIN_COL";
constexpr char PREFS_KEY_CHARACTER_HAIR_STYLE_INDEX[] = "P_K_CHA_HAIR_STL";

// Nothing is put between folder and file name, so the folder must end in its separator: "x/" with
// Female and "head" gives "x/female_head".
std::string PortraitPath(const char* folder, GenderType gender, std::string_view part) {
    return fmt::format("{}{}_{}", folder, gender == GenderType::Male ? "male" : "female", part);
}

/// A name such as the name fields let through.
std::string UsableName(std::string name) {
    // The length is counted on the decoded text, not in bytes, so an accented letter that takes
    // two bytes counts once.
    const bool isTooLong = std::ssize(engine::DecodeUtf8(name)) > CO::CHARACTER_NAME_MAX_LENGTH;
    if (isTooLong || MessageBoxes::ProblemWithInput(name)) throw std::runtime_error("Invalid character name");
    return name;
}

}  // namespace

// Sets only the flag and the name. Look, job, difficulty and id stay as the slot has them.
void PlayerProfile::GenerateCharacter(std::string name) {
    IsEmpty = false;
    CharacterName = std::move(name);
}

void PlayerProfile::AssignCharacterStyle(const PlayerProfile& other) {
    GenderType = other.GenderType;
    HairColorIndex = other.HairColorIndex;
    SkinColorIndex = other.SkinColorIndex;
    HairStyleIndex = other.HairStyleIndex;
}

std::string PlayerProfile::CharacterHead() const {
    return PortraitPath(CO::DIR_PATH_PLAYER_CHARACTER_HEAD, GenderType, "head");
}

// Only the style chooses the file, the hair color plays no part in the path. An index outside the
// style table throws.
std::string PlayerProfile::CharacterHair() const {
    return PortraitPath(CO::DIR_PATH_PLAYER_CHARACTER_HAIR, GenderType, CO::HAIR_STYLE_ARRAY.at(HairStyleIndex));
}

std::string PlayerProfile::CharacterBody() const {
    return PortraitPath(CO::DIR_PATH_PLAYER_CHARACTER_BODY, GenderType, "body");
}

std::string PlayerProfile::GetCharacterTemplatePath() const {
    // The parentheses join the prefix to CharacterID first. That yields a std::string, so the sum
    // works even where both constants are plain character arrays.
    return CO::DIR_PATH_PLAYER_CHARACTER_TEMPLATE + (CO::PRIFIX_FILE_NAME_PLAYER_TEMPLATE + CharacterID);
}

void PlayerProfile::WriteProfile(SaveWriter& out) const {
    const auto write = [&](const char* key, const SaveValue& value) {
        out.Write(ZorviUtil::GetPrefsKey(key, CharacterIndex), value);
    };
    write(PREFS_KEY_CHARACTER_IS_EMPTY, IsEmpty);
    write(PREFS_KEY_CHARACTER_IS_RECEIVED_INITIAL_EQUIP, IsReceivedInitialEquip);
    // A restored backup starts outside the dungeon, so the flag is neither written here nor looked
    // up in ReadProfile.
    if (!out.IsBackup()) write(PREFS_KEY_CHARACTER_IS_IN_DUNGEON, IsInDungeon);
    write(PREFS_KEY_CHARACTER_IS_USED_STATUS_RESET, IsUsedFreeStatusReset);
    write(PREFS_KEY_CHARACTER_IS_USED_SKILL_RESET, IsUsedFreeSkillReset);
    write(PREFS_KEY_CHARACTER_NAME, CharacterName);
    write(PREFS_KEY_CHARACTER_ID, CharacterID);
    // Enums are saved as their numbers, so the order of the enumerators is part of the format.
    // Swapping Male (0) and Female (1), for instance, would change the gender of saved characters.
    write(PREFS_KEY_CHARACTER_SELECT_DIFFICULTY, static_cast<int>(SelectDifficulty));
    write(PREFS_KEY_CHARACTER_JOB_TYPE, static_cast<int>(JobType));
    write(PREFS_KEY_CHARACTER_GENDER_TYPE, static_cast<int>(GenderType));
    write(PREFS_KEY_CHARACTER_HAIR_COLOR_INDEX, HairColorIndex);
    write(PREFS_KEY_CHARACTER_SKIN_COLOR_INDEX, SkinColorIndex);
    write(PREFS_KEY_CHARACTER_HAIR_STYLE_INDEX, HairStyleIndex);
}

void PlayerProfile::ReadProfile(const SaveReader& in) {
    const auto key = [&](const char* base) { return ZorviUtil::GetPrefsKey(base, CharacterIndex); };
    // The highest index allowed is one below the table's size: a table of 8 entries takes 0 to 7.
    // Shortening a look table can thus put a saved index out of range.
    const auto indexInto = [&](const auto& table, const char* base) {
        return in.InRange(in.Required(key(base), 0), 0, static_cast<int>(table.size()) - 1, "look index");
    };
    // Without this key the slot counts as empty.
    IsEmpty = in.Optional(key(PREFS_KEY_CHARACTER_IS_EMPTY), true);
    IsReceivedInitialEquip = in.Optional(key(PREFS_KEY_CHARACTER_IS_RECEIVED_INITIAL_EQUIP), false);
    IsInDungeon = !in.IsBackup() && in.Optional(key(PREFS_KEY_CHARACTER_IS_IN_DUNGEON), false);
    IsUsedFreeStatusReset = in.Optional(key(PREFS_KEY_CHARACTER_IS_USED_STATUS_RESET), false);
    IsUsedFreeSkillReset = in.Optional(key(PREFS_KEY_CHARACTER_IS_USED_SKILL_RESET), false);
    // The name the slot was built with serves as the default, and whichever name results goes
    // through the same check.
    CharacterName = UsableName(in.Required(key(PREFS_KEY_CHARACTER_NAME), CharacterName));
    // Only the text is taken here. PlayerCharacter::Read looks the id up in the player table
    // afterwards.
    CharacterID = in.Required(key(PREFS_KEY_CHARACTER_ID), CharacterID);
    SelectDifficulty =
        in.Member(in.Optional(key(PREFS_KEY_CHARACTER_SELECT_DIFFICULTY), 0), Difficulty::Hell, "difficulty");
    JobType = in.Member(in.Required(key(PREFS_KEY_CHARACTER_JOB_TYPE), 0), JobType::Novice, "job");
    // Female is the last enumerator, so a gender added after it has to replace it as the bound
    // here.
    GenderType = in.Member(in.Required(key(PREFS_KEY_CHARACTER_GENDER_TYPE), 0), GenderType::Female, "gender");
    HairColorIndex = indexInto(CO::HAIR_COLOR_ARRAY, PREFS_KEY_CHARACTER_HAIR_COLOR_INDEX);
    SkinColorIndex = indexInto(CO::SKIN_COLOR_ARRAY, PREFS_KEY_CHARACTER_SKIN_COLOR_INDEX);
    HairStyleIndex = indexInto(CO::HAIR_STYLE_ARRAY, PREFS_KEY_CHARACTER_HAIR_STYLE_INDEX);
}

}  // namespace zorvi
