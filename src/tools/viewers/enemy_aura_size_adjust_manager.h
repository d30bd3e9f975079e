#pragma once

#include <array>

#include "engine/widgets/controls/toggle.h"
#include "tools/common/tool_behaviour.h"

namespace zorvi {

/// Shows its children, the enemies, one at a time under their aura and bad-status effects, to judge the effects' size.
/// The arrows change the enemy.
class EnemyAuraSizeAdjustManager : public ToolBehaviour {
public:
    static constexpr char SAVE_KEY_INDEX[] = "EnemyListIndex";

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void SelectEnemy(int change);

private:
    /// An effect that can be switched on.
    struct Check {
        const char* saveKey;
        const char* feedback;
        bool isChecked;
        Ref<Toggle> toggle{};
    };

    void Attach(Check& check);
    void PlayCheckedEffects() const;

    int ListIndex = 0;
    ObjectList enemyObjList;
    Check IsCheckAura{"IS_CHECK_AURA", "AuraFeedback", true};
    Check IsCheckStun{"IS_CHECK_STUN", "BadStatusStunFeedback", false};
    Check IsCheckDarkness{"IS_CHECK_DARKNESS", "BadStatusDarknessFeedback", false};
    Check IsCheckPoison{"IS_CHECK_POISON", "BadStatusPoisonFeedback", false};
    const std::array<Check*, 4> checks{&IsCheckAura, &IsCheckStun, &IsCheckDarkness, &IsCheckPoison};
    Tween pendingEffects;
};

}  // namespace zorvi
