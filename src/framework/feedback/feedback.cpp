/*
 * Implements the kinds of feedback that a player's XML can list. Feedback::Make picks a type by
 * element name; its caller then has Describe fill the fields and later calls Play with a cue,
 * which carries the player, the place and any length or text. Kinds that act on a bound target
 * also override Stop; the others have nothing to undo.
 */
#include "framework/feedback/feedback.h"

#include "engine/audio/audio.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/world.h"
#include "framework/characters/character.h"
#include "framework/feedback/effect_pools.h"
#include "framework/feedback/floating_text.h"
#include "framework/game_events.h"

namespace framework {
namespace {

struct SoundFeedback : Feedback {
    std::string clip;
    float volume = 1;

    void Describe(Fields& fields) override { FIELDS(fields, delay, clip, volume); }
    void Play(const Cue& cue) override { cue.player.GetWorld().Get<Audio>().PlayOneShot(clip, volume); }
};

struct EffectFeedback : Feedback {
    std::string prefab;
    Vec3 offset{0};
    float scale = 1;
    float seconds = 1.5f;

    void Describe(Fields& fields) override { FIELDS(fields, delay, prefab, offset, scale, seconds); }

    void Play(const Cue& cue) override {
        const Quat rotation = cue.player.GetTransform().Rotation();
        // The offset turns with the player, so an effect set to one side of it stays on that side.
        SpawnEffect(cue.player.GetWorld(), prefab, {cue.position + rotation * offset, rotation, scale}, seconds);
    }
};

struct ParticlesFeedback : Feedback {
    Ref<GameObject> target;

    void Describe(Fields& fields) override {
        FIELDS(fields, delay);
        BIND(fields, target);
    }

    void Play(const Cue&) override {
        target->SetActive(true);
        for (ParticleSystem* particles : target->GetAllInChildren<ParticleSystem>()) particles->Play();
    }

    // Halts the particle systems but leaves the target active, unlike ActivateFeedback.
    void Stop() override {
        for (ParticleSystem* particles : target->GetAllInChildren<ParticleSystem>()) particles->Stop();
    }
};

struct ActivateFeedback : Feedback {
    Ref<GameObject> target;
    float seconds = 0;
    Tween timer;

    void Describe(Fields& fields) override {
        FIELDS(fields, delay, seconds);
        BIND(fields, target);
    }

    void Play(const Cue& cue) override {
        // Clears the timer of an earlier playing, which would otherwise cut this one short: with 2
        // seconds, played at 0 and again at 1.5, the target goes off at 3.5 and not at 2.
        Stop();
        target->SetActive(true);
        // Without a time the target stays on until the player stops.
        if (seconds > 0) timer = cue.player.After(seconds, [this] { Stop(); });
    }

    void Stop() override {
        timer.Kill();
        target->SetActive(false);
    }
};

struct ScaleFeedback : Feedback {
    Ref<GameObject> target;
    Vec3 from{0}, to{1};
    float seconds = 0;
    Ease ease = Ease::Linear;
    Tween tween;

    void Describe(Fields& fields) override {
        FIELDS(fields, delay, from, to, seconds, ease);
        BIND(fields, target);
    }

    void Play(const Cue& cue) override {
        // A tween still running would go on writing its own scale over `from`.
        tween.Kill();
        target->transform.SetLocalScale(from);
        // The feedback's own length comes first, then the cue's: with `seconds` at 0, PlayFor(0.8)
        // makes the change last 0.8.
        tween = ScaleTo(cue.player, *target, to, seconds > 0 ? seconds : cue.seconds).SetEase(ease);
    }

    // Completed, not killed as in Play, since killing would leave the target partway between the
    // sizes.
    void Stop() override { tween.Complete(); }
};

struct FloatingTextFeedback : Feedback {
    std::string prefab = "Prefabs/Kit/FloatingText";
    std::optional<std::string> text;
    Color color;
    float size = 1;
    Vec3 offset{0, 2, 0};

    void Describe(Fields& fields) override { FIELDS(fields, delay, prefab, text, color, size, offset); }

    void Play(const Cue& cue) override {
        // This offset is not turned with the player, unlike an effect's. When the pool gives
        // nothing, the text is simply not shown.
        if (GameObject* label = SpawnEffect(cue.player.GetWorld(), prefab, {cue.position + offset}, 0))
            label->Require<FloatingText>().Show(text.value_or(cue.text), color, size);
    }
};

struct ShakeFeedback : Feedback {
    CameraShake shake{0.15f, 0.25f};

    void Describe(Fields& fields) override { FIELDS(fields, delay, shake.strength, shake.seconds); }
    void Play(const Cue& cue) override { cue.player.GetWorld().events.Publish(shake); }
};

struct AnimateFeedback : Feedback {
    std::string trigger;

    void Describe(Fields& fields) override { FIELDS(fields, delay, trigger); }

    void Play(const Cue& cue) override {
        // A player with no Character above it fires nothing.
        if (const auto* character = cue.player.Object().GetInParents<Character>()) character->Parameter(trigger).Fire();
    }
};

}  // namespace

// The result still has its default fields, which the caller must fill. An unknown name relies on
// Fail not returning, since no value follows it.
std::unique_ptr<Feedback> Feedback::Make(const XmlNode& element) {
    if (element.name == "Sound") return std::make_unique<SoundFeedback>();
    if (element.name == "Effect") return std::make_unique<EffectFeedback>();
    if (element.name == "Particles") return std::make_unique<ParticlesFeedback>();
    if (element.name == "Activate") return std::make_unique<ActivateFeedback>();
    if (element.name == "Scale") return std::make_unique<ScaleFeedback>();
    if (element.name == "Number") return std::make_unique<FloatingTextFeedback>();
    if (element.name == "Shake") return std::make_unique<ShakeFeedback>();
    if (element.name == "Animate") return std::make_unique<AnimateFeedback>();
    element.Fail("unknown feedback <" + element.name + ">");
}

}  // namespace framework
