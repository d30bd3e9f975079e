#include "engine/render/draw_list.h"

namespace engine {

void DrawList::Begin(const View& newView) {
    view = newView;
    eyeToWorld = glm::inverse(view.worldToEye);
    frustum = Frustum(view.WorldToClip());
    lighting.Reset(eyeToWorld);
    meshes.clear();
    bones.clear();
    for (SpriteBatch* batch : {&shadows, &covering, &shining}) batch->Clear();
}

void DrawList::AddBone(const Mat4& matrix, float opacity) {
    const Mat4 rows = glm::transpose(matrix);
    bones.insert(bones.end(), {rows[0], rows[1], rows[2], Vec4(opacity)});
}

Vec3 DrawList::Focus() const {
    constexpr float LEAST_DESCENT = 0.3f;
    const Vec3 forward = eyeToWorld[2];
    return Eye() + forward * (std::abs(Eye().y) / std::max(-forward.y, LEAST_DESCENT));
}

}  // namespace engine
