/*
 * Gathers what one view draws and answers where its eye stands relative to bones and ground. Begin
 * must come first: it derives the matrices, frustum and lighting from the view and empties the
 * lists. AddBone packs matrices into a flat array, from which BoneMatrix and SightsOf read them
 * back through a draw's first bone.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Undoes a bone's matrix, but for a factor of its determinant: a mirrored bone shows its backs, and one of no size
/// needs no division.
Vec4 WithinBone(Vec4 point, const Mat4& bone) {
    const Vec3 x = bone[0], y = bone[1], z = bone[2];
    const Vec3 offset = Vec3(point) - Vec3(bone[3]) * point.w;
    // For a bone that scales by 2 the cofactors are 4 and the determinant 8, so the point (6, 0,
    // 0, 1) becomes (24, 0, 0, 8), which is 3 along x.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    return {offset * cofactors, glm::dot(x, cofactors[0]) * point.w};
}

}  // namespace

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
    // The fourth row is taken to be 0, 0, 0, 1, so the opacity can have its place; BoneMatrix puts
    // the row back.
    const Mat4 rows = glm::transpose(matrix);
    bones.insert(bones.end(), {rows[0], rows[1], rows[2], Vec4(opacity)});
}

Mat4 DrawList::BoneMatrix(const MeshDraw& draw, size_t bone) const {
    const size_t first = draw.firstBone + bone * VECTORS_PER_BONE;
    return glm::transpose(Mat4(bones[first], bones[first + 1], bones[first + 2], Vec4(0, 0, 0, 1)));
}

void DrawList::SightsOf(const MeshDraw& draw, std::vector<FaceSieve::Sight>& sights,
                        std::optional<Frustum>& frustum) const {
    // A mirrored draw in a mirrored view is the right way round again.
    const bool isMirrored = draw.isMirrored != (glm::determinant(glm::mat3(eyeToWorld)) < 0);
    const Vec4 eye = isMirrored ? -Viewpoint() : Viewpoint();
    sights.clear();
    for (size_t bone = 0; bone < draw.mesh->bones.size(); ++bone)
        sights.push_back({WithinBone(eye, BoneMatrix(draw, bone))});
    frustum.reset();
    // The sight points into `frustum`, which must therefore outlive its use. The planes are in the
    // bone's space.
    if (sights.size() == 1) sights.front().frustum = &frustum.emplace(worldToPicture * BoneMatrix(draw, 0));
}

Vec3 DrawList::Focus() const {
    constexpr float LEAST_DESCENT = 0.3f;
    const Vec3 forward = eyeToWorld[2];
    // From a height of 10 a descent of 0.5 gives 20 ahead; a level view gives 10 / 0.3, about 33.
    return Eye() + forward * (std::abs(Eye().y) / std::max(-forward.y, LEAST_DESCENT));
}

}  // namespace engine
