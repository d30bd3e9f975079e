/*
 * Keeps a position and scale for each HUD button, in an array indexed by the button's enum value,
 * and stores them under keys ending in that index. The first layout comes from a table of
 * left-handed places, from which the right-handed ones are derived by mirroring. Loading lays down
 * this layout and then puts the stored values over it.
 */
#include "foundation/settings/dungeon_button_info_manager.h"

#include "foundation/store/prefs_key.h"

namespace zorvi {
namespace {

using enum DungeonButtonType;

// GetPrefsKey adds its own "_" before the index, so the position of L_Skill_01, index 3, is stored
// under "PK_D_BTN_POS__3". The double underscore is part of the stored keys.
constexpr char PREFS_KEY_POS[] = "PK_D_BTN_POS_";
constexpr char PREFS_KEY_SCALE[] = "PK_D_BTN_SCL_";

/// A left-handed button's first place, and the right-handed button that mirrors it. Items count from left to right
/// for both hands, so their rows pair in reverse.
constexpr struct MirroredPair {
    DungeonButtonType left, right;
    float x, y, scale;

    DungeonButtonType Type(bool isLeftHander) const { return isLeftHander ? left : right; }
    // Only x changes sign: L_Attack at (-365, -310) puts R_Attack at (365, -310), both with scale
    // 0.83.
    DungeonButtonInfo Info(bool isLeftHander) const { return {{isLeftHander ? x : -x, y, 0.0f}, scale}; }
} DEFAULTS[] = {
    {L_Attack, R_Attack, -365.0f, -310.0f, 0.83f},          {L_Dash, R_Dash, -60.5f, -136.5f, 0.33f},
    {L_RotateSkill, R_RotateSkill, -184.0f, -11.0f, 0.33f}, {L_Skill_01, R_Skill_01, -444.2f, -50.9f, 0.43f},
    {L_Skill_02, R_Skill_02, -306.6f, -67.0f, 0.43f},       {L_Skill_03, R_Skill_03, -190.5f, -141.0f, 0.43f},
    {L_Skill_04, R_Skill_04, -118.5f, -258.3f, 0.43f},      {L_Skill_05, R_Skill_05, -104.0f, -394.5f, 0.43f},
    {L_Item_01, R_Item_03, -460.0f, 150.0f, 0.4f},          {L_Item_02, R_Item_02, -330.0f, 150.0f, 0.4f},
    {L_Item_03, R_Item_01, -200.0f, 150.0f, 0.4f},          {L_Item_04, R_Item_06, -460.0f, 315.0f, 0.4f},
    {L_Item_05, R_Item_05, -330.0f, 315.0f, 0.4f},          {L_Item_06, R_Item_04, -200.0f, 315.0f, 0.4f},
};
// 14 rows of two buttons make 28. This checks only the number, so each button must be named
// exactly once in the table.
static_assert(2 * std::size(DEFAULTS) == DUNGEON_BUTTON_COUNT);

}  // namespace

DungeonButtonInfoManager::DungeonButtonInfoManager(EncryptedPrefs& prefs) : prefs(prefs) {
    LoadFromPrefs();
}

void DungeonButtonInfoManager::LoadFromPrefs() {
    // Must precede the loop below, which passes each button's current value as the default.
    // Otherwise a second load would fall back on unsaved changes.
    for (const bool isLeftHander : {true, false}) ResetDungeonButtonInfo(isLeftHander);
    for (int index = 0; index < DUNGEON_BUTTON_COUNT; ++index) {
        DungeonButtonInfo& button = dungeonButtonInfoArray[index];
        // Position and scale are separate entries, so one can come from the store while the other
        // keeps its first value.
        button.Pos = prefs.LoadVector3(ZorviUtil::GetPrefsKey(PREFS_KEY_POS, index), button.Pos);
        button.Scale = prefs.LoadFloat(ZorviUtil::GetPrefsKey(PREFS_KEY_SCALE, index), button.Scale);
    }
}

void DungeonButtonInfoManager::SaveToPrefs() const {
    // The 56 entries are committed together, so a failure halfway leaves the previous layout in
    // the store.
    SaveScope scope(prefs);
    for (int index = 0; index < DUNGEON_BUTTON_COUNT; ++index) {
        prefs.SaveVector3(ZorviUtil::GetPrefsKey(PREFS_KEY_POS, index), dungeonButtonInfoArray[index].Pos);
        prefs.SaveFloat(ZorviUtil::GetPrefsKey(PREFS_KEY_SCALE, index), dungeonButtonInfoArray[index].Scale);
    }
    scope.Commit();
}

const DungeonButtonInfo& DungeonButtonInfoManager::GetDungeonButtonInfo(DungeonButtonType type) const {
    // `at` throws std::out_of_range for a value that is no button.
    return dungeonButtonInfoArray.at(static_cast<size_t>(type));
}

void DungeonButtonInfoManager::SetDungeonButtonInfo(DungeonButtonType type, glm::vec3 pos, float scale) {
    dungeonButtonInfoArray.at(static_cast<size_t>(type)) = {pos, scale};
}

void DungeonButtonInfoManager::ResetDungeonButtonInfo(bool isLeftHander) {
    for (const MirroredPair& pair : DEFAULTS)
        dungeonButtonInfoArray[static_cast<size_t>(pair.Type(isLeftHander))] = pair.Info(isLeftHander);
}

}  // namespace zorvi
