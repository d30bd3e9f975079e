#pragma once

#include <optional>

#include "engine/render/effects/sprite_batch.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/lighting.h"
#include "engine/render/model/mesh.h"
#include "engine/render/view.h"

namespace engine {

/// One mesh, posed and dressed.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    /// Where its bones begin in DrawList::bones.
    size_t firstBone = 0;
    /// From the eye.
    float distance = 0;
    /// It blends behind whatever stands on it, and hides silhouettes.
    bool isScenery = false;
    /// Anything but Opaque makes the opaque faces translucent too.
    Blend blend = Blend::Opaque;
    bool isMirrored = false;
    Color tint;
    /// Colours with, in w, their strength, reach and width.
    Vec4 flash{0};
    Vec4 innerGlow{0, 0, 0, 1};
    Vec4 outline{0};
    /// Unseen while its w is 0.
    Vec4 silhouette{0};
    const Texture* texture = nullptr;
    /// Repeats for each unit, and offset.
    Vec4 textureMapping{1, 1, 0, 0};
};

/// All that one view will draw. It is filled anew for each, and keeps its memory.
class DrawList {
public:
    /// Three rows of a matrix, then the opacity.
    static constexpr size_t VECTORS_PER_BONE = 4;

    View view;
    Mat4 eyeToWorld{1};
    /// To the clip space of what is really shown, even once `view` has been given a margin.
    Mat4 worldToPicture{1};
    Frustum frustum;
    Lighting lighting;
    std::vector<MeshDraw> meshes;
    std::vector<Vec4> bones;
    /// Shadows and stains, which lie under all else that is translucent.
    SpriteBatch shadows;
    /// What covers is drawn before what shines.
    SpriteBatch covering;
    SpriteBatch shining;

    void Begin(const View& newView);

    void AddBone(const Mat4& matrix, float opacity);
    Mat4 BoneMatrix(const MeshDraw& draw, size_t bone) const;
    /// Where each bone of `draw` sees the eye from, for its FaceSieve. Fills `sights` anew. A mesh of one bone, such as
    /// scenery that reaches far past the screen's edges, is also given the screen, which `frustum` then holds.
    void SightsOf(const MeshDraw& draw, std::vector<FaceSieve::Sight>& sights, std::optional<Frustum>& frustum) const;
    SpriteBatch& Sprites(Blend blend) { return blend == Blend::Add ? shining : covering; }

    Vec3 Eye() const { return eyeToWorld[3]; }
    /// The eye as a point, or for an orthographic view the way towards it, with w = 0.
    Vec4 Viewpoint() const { return view.IsOrthographic() ? -eyeToWorld[2] : eyeToWorld[3]; }
    /// A unit vector.
    Vec3 TowardsEye(Vec3 point) const {
        return Normalized(view.IsOrthographic() ? -Vec3(eyeToWorld[2]) : Eye() - point);
    }
    /// Where the middle of the view meets the ground, or some way ahead when it does not.
    Vec3 Focus() const;
};

}  // namespace engine
