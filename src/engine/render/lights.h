#pragma once

#include "engine/render/drawable.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace engine {

/// The key light, shining along its object's forward direction, with the ambient light that goes with it.
/// A view that has none is lit as a default one would light it, from over the left shoulder.
class DirectionalLight : public Drawable {
public:
    Color color = Lighting::WARM_WHITE;
    float intensity = 1;
    /// Ambient light on faces that look up and down, and on those seen edge on.
    Color sky = Lighting::SKY;
    Color ground = Lighting::GROUND;
    Color rim = Lighting::RIM;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) override;
};

/// A torch or a spell that tints the corners of what is near. Only the few nearest the middle of a view shine.
class PointLight : public Drawable {
public:
    Color color = Color::FromRgb(0xFF9A40);
    float intensity = 1;
    float range = 6;
    /// The share of its light that wavers like a flame.
    float flicker = 0;
    /// When above zero, it dies away over that many seconds from when it is enabled.
    float duration = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Collect(DrawList& list) override;

private:
    double litAt = 0;
};

/// Everything below its object's height sinks into fog, which also colours the empty background.
class FogPlane : public Drawable {
public:
    /// "_Color" is the fog's colour, "_Alpha" how much it hides at its thickest, and "_IntersectionThresholdMax" how
    /// far below the plane that is. XML gives them as `color`, `alpha` and `depth`.
    Material material;
    /// Adds haze between two distances from the camera.
    Vec2 distances = Lighting::Fog().distances;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) override;
};

}  // namespace engine
