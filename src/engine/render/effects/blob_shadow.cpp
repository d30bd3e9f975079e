/*
 * Draws a flat, dark sprite at ground height below the object, whatever the object's own tilt.
 */
#include "engine/render/effects/blob_shadow.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// At this height a shadow has half its size and strength.
constexpr float HALVING_HEIGHT = 5;
constexpr Color SHADE = Color::FromRgb(0x08060F);

}  // namespace

void BlobShadow::Describe(Fields& fields) {
    FIELDS(fields, radius, opacity, ground);
}

void BlobShadow::Collect(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    // One on the ground, and a quarter at 15 above it. Distance below the ground counts the same.
    const float nearness = 1 / (1 + std::abs(matrix[3].y - ground) / HALVING_HEIGHT);
    // The first column's length is the scale along x, which stands for the whole object's.
    const float reach = radius * glm::length(Vec3(matrix[0])) * nearness;
    const Vec3 center(matrix[3].x, ground + LIFT, matrix[3].z);
    if (!list.frustum.Sees(center, reach)) return;
    list.shadows.AddSprite(center, RIGHT * reach, FORWARD * reach, SpriteAtlas::Of(GetWorld()).Region("shadow"),
                           Premultiplied(SHADE.WithAlpha(opacity * nearness)));
}

}  // namespace engine
