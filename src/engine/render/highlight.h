#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

struct MeshDraw;

/// An outline, an inner glow and a hit flash for the models on and below its object. They show while it is enabled.
class Highlight : public Component {
public:
    /// In the model's units. An outline draws the model a second time: it is for the few, not for a crowd.
    float outlineWidth = 0;
    Color outlineColor = Color::FromRgb(0x17121F);
    /// If set, its shape shows in this colour through nearer bodies. That draws the model once more.
    Color silhouette{0, 0, 0, 0};
    /// The strength of a light on the model's edges, and how far in it reaches; 1 is ordinary for both.
    float innerGlow = 0;
    float innerGlowWidth = 1;
    Color innerGlowColor = WHITE;
    Color flashColor = WHITE;
    float flashSeconds = 0.18f;

    void Describe(Fields& fields) override;
    void OnCreate() override { Refresh(); }

    /// Takes in models that were added since it was created. Switched parts are covered without this.
    void Refresh();
    void HitFlash();

    /// From 1 at a hit down to 0.
    float FlashStrength() const;
    void ApplyTo(MeshDraw& draw) const;

private:
    std::optional<double> hitAt;
};

}  // namespace engine
