/*
 * Fits models to the camera's picture by measuring their posed vertices in the camera's space.
 * Prepare does so once per viewport: it measures, scales the object, moves it so that the models'
 * middle lands before the camera, and sets the outlines last. OnEnable forgets the viewport, which
 * makes the next Prepare fit afresh.
 */
#include "tools/capture/icon_fit.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/highlight.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace zorvi {
namespace {

constexpr float FAR_ENOUGH = 1000;
/// Fainter corners are the fringe of a glow, which may run out of the picture.
constexpr int LEAST_SOLID_ALPHA = 64;
constexpr Color INK = Color::FromRgb(0x1A1119);

}  // namespace

void IconFit::Describe(Fields& fields) {
    FIELDS(fields, fill, outline, stands);
}

void IconFit::OnEnable() {
    Drawable::OnEnable();
    fittedTo.reset();
    // Smoke and sparks would be cut off by the edge of the picture.
    for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) particles->SetEnabled(false);
}

void IconFit::Prepare() {
    const Camera* camera = GetWorld().Get<Renderer>().MainCamera();
    // The new viewport is stored as the old one is compared, so later frames with the same
    // viewport return here, even if nothing was found to measure.
    if (!camera || std::exchange(fittedTo, camera->viewport) == camera->viewport) return;
    const Transform& eye = camera->GetTransform();
    const Bounds seen = Measure(glm::inverse(eye.Matrix()));
    if (seen.IsEmpty()) return;

    const float side = 2 * camera->orthographicSize;
    // The longer side decides: with an orthographicSize of 1 and a fill of 0.9, a model 0.6 wide
    // and 1.2 high grows by 1.8 / 1.2 = 1.5.
    const float growth = fill * side / std::max(seen.Size().x, seen.Size().y);
    const float drop = stands ? (fill * side - seen.Size().y * growth) / 2 : 0;
    Transform& own = GetTransform();
    // Scaling works about the object's origin, so the offset from there to the middle grows too
    // and is taken off the target position.
    const Vec3 toMiddle = eye.ToWorld(seen.Center()) - own.Position();
    own.SetLocalScale(own.LocalScale() * growth);
    own.SetPosition(eye.ToWorld({0, -drop, camera->nearPlane + 2 * side}) - toMiddle * growth);
    Outline(outline * side);
}

Bounds IconFit::Measure(const Mat4& worldToEye) const {
    DrawList list;
    list.Begin(
        {worldToEye, glm::orthoLH_NO(-FAR_ENOUGH, FAR_ENOUGH, -FAR_ENOUGH, FAR_ENOUGH, -FAR_ENOUGH, FAR_ENOUGH)});
    for (ModelRenderer* renderer : Object().GetAllInChildren<ModelRenderer>())
        if (renderer->IsRunning()) renderer->Collect(list);

    Bounds seen;
    for (const MeshDraw& draw : list.meshes) {
        for (const MeshVertex& vertex : draw.mesh->vertices) {
            if (vertex.color.a < LEAST_SOLID_ALPHA) continue;
            const Vec4* rows = &list.bones[draw.firstBone + vertex.bone * DrawList::VECTORS_PER_BONE];
            // With the vector on the left, glm takes its dot product with each column, and the
            // columns here are the rows of the bone's matrix.
            const Vec3 point = Vec4(vertex.position, 1) * glm::mat3x4(rows[0], rows[1], rows[2]);
            seen.Include(Vec3(worldToEye * Vec4(point, 1)));
        }
    }
    return seen;
}

void IconFit::Outline(float worldWidth) const {
    for (Highlight* highlight : Object().GetAllInChildren<Highlight>()) {
        const Vec3 scale = highlight->GetTransform().Scale();
        // Dividing by the scale undoes its effect on the width, which is why Prepare calls this
        // after scaling.
        highlight->outlineWidth = worldWidth / std::min(scale.x, scale.y);
        highlight->outlineColor = INK;
    }
}

}  // namespace zorvi
