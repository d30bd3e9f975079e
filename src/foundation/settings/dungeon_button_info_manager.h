#pragma once

#include <array>

#include <glm/glm.hpp>

#include "foundation/store/encrypted_prefs.h"

namespace zorvi {

/// The HUD's buttons for left-handed (L) and right-handed (R) play. The values are part of the store's keys.
enum class DungeonButtonType {
    // clang-format off
    L_Attack, L_Dash, L_RotateSkill, L_Skill_01, L_Skill_02, L_Skill_03, L_Skill_04, L_Skill_05,
    L_Item_01, L_Item_02, L_Item_03,
    R_Attack, R_Dash, R_RotateSkill, R_Skill_01, R_Skill_02, R_Skill_03, R_Skill_04, R_Skill_05,
    R_Item_01, R_Item_02, R_Item_03,
    L_Item_04, L_Item_05, L_Item_06,
    R_Item_04, R_Item_05, R_Item_06,
    // clang-format on
};

inline constexpr int DUNGEON_BUTTON_COUNT = 28;

/// A button's local position under its parent, and its uniform scale.
struct DungeonButtonInfo {
    glm::vec3 Pos{};
    float Scale = 1.0f;
};

/// Where the player has put the HUD's buttons. Only SaveToPrefs saves.
class DungeonButtonInfoManager {
public:
    /// Starts with the stored layout.
    explicit DungeonButtonInfoManager(EncryptedPrefs& prefs);

    void LoadFromPrefs();
    void SaveToPrefs() const;

    const DungeonButtonInfo& GetDungeonButtonInfo(DungeonButtonType type) const;
    void SetDungeonButtonInfo(DungeonButtonType type, glm::vec3 pos, float scale);
    /// Puts one hand's buttons back where they were at first.
    void ResetDungeonButtonInfo(bool isLeftHander);

private:
    EncryptedPrefs& prefs;
    std::array<DungeonButtonInfo, DUNGEON_BUTTON_COUNT> dungeonButtonInfoArray;
};

}  // namespace zorvi
