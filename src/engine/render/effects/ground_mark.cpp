/*
 * Lays a chosen sprite flat at ground height below the object, at a size and colour that do not
 * change with the object's height.
 */
#include "engine/render/effects/ground_mark.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/blob_shadow.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/scene/fields.h"

namespace engine {

void GroundMark::Describe(Fields& fields) {
    FIELDS(fields, sprite, radius, color, ground);
    // Must follow the reading of the fields, so that it checks the sprite the node has named.
    SpriteAtlas::Of(GetWorld()).Check(sprite, fields.Node());
}

void GroundMark::Collect(DrawList& list) {
    const Mat4& matrix = GetTransform().Matrix();
    // The first column's length is the object's scale along x.
    const float reach = radius * glm::length(Vec3(matrix[0]));
    const Vec3 center(matrix[3].x, ground + BlobShadow::LIFT, matrix[3].z);
    if (!list.frustum.Sees(center, reach)) return;
    list.shadows.AddSprite(center, RIGHT * reach, FORWARD * reach, SpriteAtlas::Of(GetWorld()).Region(sprite),
                           Premultiplied(color));
}

}  // namespace engine
