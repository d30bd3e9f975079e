/*
 * Turns light and fog components into the `Lighting` of a draw list. Each Collect() writes its
 * share: a directional light and a fog plane overwrite what is there, so the last one collected
 * counts, while point lights add themselves to the lamps.
 */
#include "engine/render/lights.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view FOG_ALPHA = "_Alpha";
constexpr std::string_view FOG_DEPTH = "_IntersectionThresholdMax";

/// From -1 to 1; each `seed` wavers in its own way.
float Waver(double seconds, uint64_t seed) {
    // The seed shifts the time by up to 96 seconds, so that lights do not waver in step.
    const double time = seconds + static_cast<double>(seed % 97);
    return static_cast<float>(std::sin(time * 9) * 0.6 + std::sin(time * 23) * 0.4);
}

}  // namespace

void DirectionalLight::Describe(Fields& fields) {
    FIELDS(fields, color, intensity, sky, ground, rim);
}

void DirectionalLight::Collect(DrawList& list) {
    Lighting& lighting = list.lighting;
    // Forward is the way the light travels; the shading wants the way back to it.
    lighting.towardsKey = -GetTransform().Forward();
    lighting.key = color.Rgb() * intensity;
    lighting.sky = sky.Rgb();
    lighting.ground = ground.Rgb();
    lighting.rim = rim.Rgb();
}

void PointLight::Describe(Fields& fields) {
    FIELDS(fields, color, intensity, range, flicker, duration);
}

// Enabling it again starts the fade from full strength.
void PointLight::OnEnable() {
    Drawable::OnEnable();
    litAt = GetWorld().time.now;
}

void PointLight::Collect(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    // The range grows with the object's scale along its x axis: a range of 6 at scale 2 reaches
    // 12.
    const float reach = range * glm::length(Vec3(matrix[0]));
    const double now = GetWorld().time.now;
    const float left = duration > 0 ? 1 - static_cast<float>(now - litAt) / duration : 1;
    // Burnt out, without reach or out of view. A lamp's range is later divided by, so zero must
    // not get through.
    if (left <= 0 || reach <= 0 || !list.frustum.Sees(matrix[3], reach)) return;
    // With a flicker of 0.3 the strength moves between 0.7 and 1.3 times its steady value.
    const float strength = intensity * left * (1 + flicker * Waver(now, Object().Id()));
    list.lighting.lamps.push_back({matrix[3], reach, color.Rgb() * strength});
}

// Colour, alpha and depth live in the material. The locals start from defaults and not from it, so
// a call replaces what it held.
void FogPlane::Describe(Fields& fields) {
    Color color = Color::FromRgb(0x1A1C2C);
    float alpha = 1;
    float depth = 4;
    FIELDS(fields, color, alpha, depth, distances);
    material.SetColor(Material::MAIN_COLOR, color);
    material.SetFloat(FOG_ALPHA, alpha);
    material.SetFloat(FOG_DEPTH, depth);
}

// Only the object's height matters, not its tilt. Depth stays above zero, so the fog always has
// some thickness.
void FogPlane::Collect(DrawList& list) {
    list.lighting.fog = {material.GetColor(Material::MAIN_COLOR).WithAlpha(Clamp01(material.GetFloat(FOG_ALPHA, 1))),
                         GetTransform().Position().y, std::max(material.GetFloat(FOG_DEPTH, 1), 0.01f), distances};
}

}  // namespace engine
