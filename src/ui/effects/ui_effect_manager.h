#pragma once

#include "engine/render/effects/particle_system.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// Plays the blacksmith's sparks inside a canvas.
class UIEffectManager : public ScreenBehaviour {
public:
    /// Canvas units to one unit of an effect.
    static constexpr float REFINE_SCALE = 256;
    static constexpr float REFINING_INTERVAL_SEC = 0.2f;
    static constexpr float REFINING_RESULT_BEFORE_WAIT_SEC = 1.0f;
    static constexpr float REFINING_RESULT_AFTER_WAIT_SEC = 2.0f;

    void Describe(Fields& fields) override;

    /// Two blows and the result, under `parent`; `finish` runs once all of it has died out. A failure hides
    /// `itemIcon`, which is the caller's to show again.
    Task BlacksmithRefine(Ref<GameObject> parent, Ref<GameObject> itemIcon, bool isSuccess,
                          std::function<void()> finish);

    ParticleSystem& GenerateRefineEffect(GameObject& parent) { return Generate(templateEffectRefineHit, parent); }
    ParticleSystem& GenerateRefineSccessEffect(GameObject& parent) {
        return Generate(templateEffectRefineSuccess, parent);
    }
    ParticleSystem& GenerateRefineFailEffect(GameObject& parent) { return Generate(templateEffectRefineFail, parent); }

    /// Destroys each effect once it has no particle left, the last first, and then runs `action`.
    static Task DestroyEffect(std::vector<Ref<ParticleSystem>> effects, std::function<void()> action);

private:
    ParticleSystem& Generate(const std::string& path, GameObject& parent);

    std::string templateEffectRefineHit, templateEffectRefineSuccess, templateEffectRefineFail;
};

}  // namespace zorvi
