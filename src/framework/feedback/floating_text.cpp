/*
 * Pops up short texts and stacks those that start near one another. Show resets age and offsets,
 * MakeRoom raises the earlier texts of the same column, and each update then advances age and
 * shownLift, from which Pose derives place, scale and alpha. The texts share one list per world,
 * newest first.
 */
#include "framework/feedback/floating_text.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {
namespace {

// Shares of the lifetime.
constexpr float POP = 0.2f;
constexpr float FADE = 0.3f;

constexpr float POP_SCALE = 1.7f;
constexpr float GLIDE_PER_SECOND = 30;
/// A flurry's oldest texts stop here, in lines, and stay near whom they tell of.
constexpr float MOST_LIFT = 4;

struct ShownTexts {
    std::vector<Ref<FloatingText>> newestFirst;
};

}  // namespace

void FloatingText::Describe(Fields& fields) {
    Poolable::Describe(fields);
    FIELDS(fields, rise, scatter, lineHeight, columnRadius);
    BIND(fields, label);
    group = &label->Object().Require<CanvasGroup>();
}

void FloatingText::Show(std::string text, Color color, float scale) {
    label->SetText(std::move(text));
    label->color = Mix(color, WHITE, 0.6f);
    label->bottomColor = color;
    size = scale;
    drift = GetWorld().random.Range(-scatter, scatter);
    age = lift = shownLift = 0;
    MakeRoom();
    Pose();
}

void FloatingText::OnUpdate() {
    age += DeltaTime();
    // At 60 frames a second this covers half the remaining way; the clamp stops frames over 1/30 s
    // from overshooting.
    shownLift = glm::mix(shownLift, lift, Clamp01(GLIDE_PER_SECOND * DeltaTime()));
    Pose();
}

void FloatingText::MakeRoom() {
    auto& shown = GetWorld().GetOrEmplace<ShownTexts>().newestFirst;
    // A pooled text may still be listed from its last use, so it is taken out before it goes in
    // again at the front.
    std::erase_if(shown, [&](FloatingText* text) { return !text || text == this || !text->Object().IsActive(); });

    float top = lineHeight * size / 2;
    for (FloatingText* other : shown) {
        if (glm::distance(other->GetTransform().Position(), GetTransform().Position()) > columnRadius) continue;
        const float halfHeight = lineHeight * other->size / 2;
        // With lines of 46 and size 1, two older texts go to 46 and 92, and none passes 184. The
        // inner max keeps a text from sinking back.
        other->lift = std::min(std::max(other->lift, top + halfHeight), MOST_LIFT * lineHeight);
        top = other->lift + halfHeight;
    }
    shown.emplace(shown.begin(), this);
}

void FloatingText::Pose() const {
    const float t = age / lifetime;
    const float scale = size * glm::mix(POP_SCALE, 1.0f, Eased(Ease::OutCubic, t / POP));
    label->GetTransform().SetLocal(Vec3(drift, rise, 0) * Eased(Ease::OutCubic, t) + Vec3(0, shownLift, 0), NO_ROTATION,
                                   Vec3(scale));
    // Alpha stays 1 until 70% of the lifetime, then falls evenly to 0.
    group->alpha = Clamp01((1 - t) / FADE);
}

}  // namespace framework
