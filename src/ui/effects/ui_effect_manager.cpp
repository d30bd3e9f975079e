/*
 * Spawns particle effects from template paths and sees them out in coroutines. BlacksmithRefine
 * gathers each effect it plays in a list and passes that to DestroyEffect, which waits for the
 * particles to end before it cleans up and reports back.
 */
#include "ui/effects/ui_effect_manager.h"

namespace zorvi {
namespace {

constexpr float POLL_SEC = 0.5f;

}  // namespace

void UIEffectManager::Describe(Fields& fields) {
    FIELDS(fields, templateEffectRefineHit, templateEffectRefineSuccess, templateEffectRefineFail);
}

Task UIEffectManager::BlacksmithRefine(Ref<GameObject> parent, Ref<GameObject> itemIcon, bool isSuccess,
                                       std::function<void()> finish) {
    std::vector<Ref<ParticleSystem>> effects;
    // The second blow falls 0.2 seconds after the first, and the result comes 1 second after the
    // second. With the 2 seconds that follow, `finish` runs no sooner than 3.2 seconds in.
    for (const float pause : {REFINING_INTERVAL_SEC, REFINING_RESULT_BEFORE_WAIT_SEC}) {
        effects.emplace_back(GenerateRefineEffect(*parent));
        PlaySound(SoundType::Refining);
        co_await Seconds(pause);
    }

    effects.emplace_back(isSuccess ? GenerateRefineSccessEffect(*parent) : GenerateRefineFailEffect(*parent));
    PlaySound(isSuccess ? SoundType::Success : SoundType::Explosion);
    if (!isSuccess) itemIcon->SetActive(false);
    co_await Seconds(REFINING_RESULT_AFTER_WAIT_SEC);
    co_await DestroyEffect(effects, finish);
}

// The list is taken by value because the coroutine needs its own copy across its waits.
Task UIEffectManager::DestroyEffect(std::vector<Ref<ParticleSystem>> effects, std::function<void()> action) {
    for (; !effects.empty(); effects.pop_back()) {
        // An effect can be gone before its turn comes, so the reference is tested again after each
        // wait and once more before the destroying.
        const Ref<ParticleSystem>& effect = effects.back();
        while (effect && effect->IsAlive()) co_await Seconds(POLL_SEC);
        if (effect) effect->Object().Destroy();
    }
    if (action) action();
}

ParticleSystem& UIEffectManager::Generate(const std::string& path, GameObject& parent) {
    const auto enlarge = [](GameObject& effect) { effect.transform.SetLocalScale(Vec3(REFINE_SCALE)); };
    return GetWorld().InstantiateWith(path, &parent, enlarge).Require<ParticleSystem>();
}

}  // namespace zorvi
