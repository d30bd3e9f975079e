#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Begin(const View& newView) {
    view = newView;
    eyeToWorld = glm::inverse(view.worldToEye);
    worldToPicture = view.WorldToClip();
    frustum = Frustum(worldToPicture);
    lighting.Reset(eyeToWorld);
    meshes.clear();
    bones.clear();
    for (SpriteBatch* batch : {&shadows, &covering, &shining}) batch->Clear();
}

void DrawList::AddBone(const Mat4& matrix, float opacity) {
    const Mat4 rows = glm::transpose(matrix);
    bones.insert(bones.end(), {rows[0], rows[1], rows[2], Vec4(opacity)});
}

Mat4 DrawList::BoneMatrix(const MeshDraw& draw, size_t bone) const {
    const size_t first = draw.firstBone + bone * VECTORS_PER_BONE;
    return glm::transpose(Mat4(bones[first], bones[first + 1], bones[first + 2], Vec4(0, 0, 0, 1)));
}

Vec3 DrawList::Focus() const {
    constexpr float LEAST_DESCENT = 0.3f;
    const Vec3 forward = eyeToWorld[2];
    return Eye() + forward * (std::abs(Eye().y) / std::max(-forward.y, LEAST_DESCENT));
}

}  // namespace engine
