#include "framework/feedback/floating_text.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace framework {
namespace {

// Shares of the lifetime.
constexpr float POP = 0.2f;
constexpr float FADE = 0.3f;

constexpr float POP_SCALE = 1.7f;

}  // namespace

void FloatingText::Describe(Fields& fields) {
    Poolable::Describe(fields);
    FIELDS(fields, rise, scatter);
    BIND(fields, label);
    group = &label->Object().Require<CanvasGroup>();
}

void FloatingText::Show(std::string text, Color color, float scale) {
    label->SetText(std::move(text));
    label->color = Mix(color, WHITE, 0.6f);
    label->bottomColor = color;
    size = scale;
    drift = GetWorld().random.Range(-scatter, scatter);
    age = 0;
    Pose();
}

void FloatingText::OnUpdate() {
    age += DeltaTime();
    Pose();
}

void FloatingText::Pose() const {
    const float t = age / lifetime;
    const float scale = size * glm::mix(POP_SCALE, 1.0f, Eased(Ease::OutCubic, t / POP));
    label->GetTransform().SetLocal(Vec3(drift, rise, 0) * Eased(Ease::OutCubic, t), NO_ROTATION, Vec3(scale));
    group->alpha = Clamp01((1 - t) / FADE);
}

}  // namespace framework
