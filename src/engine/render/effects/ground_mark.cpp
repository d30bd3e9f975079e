#include "engine/render/effects/ground_mark.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// As a shadow's: clear of the unevenness of floor tiles.
constexpr float LIFT = 0.04f;

}  // namespace

void GroundMark::Describe(Fields& fields) {
    FIELDS(fields, sprite, radius, color, ground);
    SpriteAtlas::Of(GetWorld()).Check(sprite, fields.Node());
}

void GroundMark::Collect(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    const float reach = radius * glm::length(Vec3(matrix[0]));
    const Vec3 center(matrix[3].x, ground + LIFT, matrix[3].z);
    if (!list.frustum.Sees(center, reach)) return;
    list.shadows.AddSprite(center, RIGHT * reach, FORWARD * reach, SpriteAtlas::Of(GetWorld()).Region(sprite),
                           Premultiplied(color));
}

}  // namespace engine
