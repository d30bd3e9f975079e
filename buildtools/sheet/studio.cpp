/*
 * Poses one subject at a time in a private world and takes its pictures. TakesOf sets a subject up
 * to learn its parts and clips. Shoot runs a take once to gather points over all its times, then
 * again from the start for each view, framed by those points. SetUp replaces the stand and zeroes
 * the clock; RunTo only goes forward, so it needs rising times after that. Stand and camera both
 * hang from the dolly, so moving it leaves the framing intact.
 */
#include "studio.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/model/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "subjects.h"

namespace sheet {
namespace {

constexpr float STEP_SECONDS = 1.0f / 60;
constexpr float FIELD_OF_VIEW = 20;
constexpr float MARGIN = 1.12f;
/// Long enough for looping particles to fill in, in a still picture.
constexpr float SETTLING_SECONDS = 0.5f;

// Swapping i and 1 - i between neighbouring rows makes the squares a chequerboard. The height of
// -.02 keeps it clear of surfaces that lie at zero.
constexpr const char* FLOOR_MODEL = R"(<Model>
  <Repeat count="2">
    <Group at="-15.5 -.02 ${i - 15.5}" row="16 0 0 2">
      <Quad size="1" at="$i 0 0" row="16 2 0 0"/>
      <Quad size="1" at="${1 - i} 0 0" row="16 2 0 0" color="#FFF*.92"/>
    </Group>
  </Repeat>
</Model>)";

// The half turn makes a yaw of 0 look at the front of a subject that faces forward. The default
// view of 25, 50 becomes a pitch of 50 and a yaw of 205.
Quat Looking(Vec2 view) {
    return Euler({view.y, 180 + view.x, 0});
}

// The three bits of the corner number choose min or max for x, y and z: corner 5, binary 101, is
// max x, min y, max z.
void AddCorners(const Bounds& box, const Mat4& matrix, std::vector<Vec3>& points) {
    for (int corner = 0; corner < 8; ++corner)
        points.emplace_back(matrix *
                            Vec4(glm::mix(box.min, box.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2)), 1));
}

/// Right for a shared clip, but just as likely a slip of the pen.
void NoteMissingBones(const Animator& animator) {
    if (!animator.CurrentClip()) return;
    std::set<std::string> missing;
    for (const Track& track : animator.CurrentClip()->tracks)
        if (track.target != "." && !animator.Object().FindDescendant(track.target)) missing.insert(track.target);
    if (!missing.empty())
        fmt::print("{} names bones that are not here: {}\n", animator.CurrentClip()->name, fmt::join(missing, " "));
}

}  // namespace

Studio::Studio(const Options& options) : world(1, Resources(InstallFolder() / "../../assets")), options(options) {
    world.resources.AddFolder(InstallFolder() / "../../tests/fixtures");
    world.resources.AddText("Floor.xml", FLOOR_MODEL);
    InstallEngine(world);
    RegisterStandIns(world);

    dolly = &world.Create("Dolly");
    camera = &world.Create("Camera", dolly).Add<Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->farPlane = 1000;
    camera->clearColor = options.background;
    // Set-up that does not concern the floor belongs above this line, or it is skipped when no
    // floor is wanted.
    if (!options.floor) return;
    auto& floor = world.Create("Floor").Add<ModelRenderer>();
    floor.SetModel("Floor");
    floor.material.SetColor(Material::MAIN_COLOR, options.background);
}

std::vector<Take> Studio::TakesOf(const std::string& subject) {
    SetUp({subject});
    // One empty part gives takes that show nothing extra; an empty clip likewise starts nothing.
    std::vector<std::string> parts{""};
    if (!options.each.empty()) {
        const GameObject* container = stand->FindDescendant(options.each);
        if (!container) throw std::invalid_argument(fmt::format("{} has no \"{}\"", subject, options.each));
        parts.clear();
        for (const GameObject* child : container->Children()) parts.push_back(child->Name());
    }
    std::vector<std::string> clips = options.clips.empty() ? std::vector<std::string>{""} : options.clips;
    // Only a first entry of "all" is expanded, and it replaces the whole list. Without a model it
    // stays, and is looked up as an ordinary name.
    if (const auto* renderer = stand->GetInChildren<ModelRenderer>(); clips.front() == "all" && renderer) {
        clips.clear();
        for (const auto& [name, clip] : renderer->GetModel()->Clips().All()) clips.push_back(name);
        std::ranges::sort(clips);
    }
    std::vector<Take> takes;
    // Every part meets every clip: 2 parts and 3 clips make 6 takes.
    for (const std::string& part : parts)
        for (const std::string& clip : clips) takes.push_back({subject, part, clip});
    return takes;
}

std::vector<Cell> Studio::Shoot(const Take& take) {
    SetUp(take);
    const std::vector<float> times = FrameTimes(take);
    const std::string title =
        fmt::format("{} {}{}", take.subject.substr(take.subject.rfind('/') + 1), take.part, take.clip);
    const int triangles = CountTriangles();
    // The animator surely exists here: StartClip throws when a clip is asked for and there is none
    // to play it.
    if (!take.clip.empty()) NoteMissingBones(*stand->GetInChildren<Animator>());
    std::vector<Vec3> points;
    for (const float time : times) {
        RunTo(time);
        Measure(points);
    }
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    const Vec3 size = bounds.IsEmpty() ? Vec3(0) : bounds.Size();
    fmt::print("{:<44} {:>5} triangles  {:.2f} x {:.2f} x {:.2f}\n", title, triangles, size.x, size.y, size.z);

    std::vector<Cell> cells;
    for (const Vec2& view : options.views) {
        // The measuring pass, or the view before, left the clock at the last time, so each view
        // starts over.
        SetUp(take);
        Frame(points, view);
        for (const float time : times) {
            RunTo(time);
            cells.push_back(
                {world.Get<Renderer>().Capture(glm::ivec2(options.size)),
                 times.size() > 1 ? fmt::format("{} {:.2f}s", title, time) : fmt::format("{} ({})", title, triangles)});
        }
    }
    return cells;
}

void Studio::SetUp(const Take& take) {
    if (stand) stand->Destroy();
    world.Tick(0);
    clock = 0;
    // RunTo moves the dolly, so it goes back to the origin before the new stand is made.
    dolly->transform.SetLocalPosition(Vec3(0));
    stand = world.Create("Stand", dolly);
    InstantiateSubject(world, take.subject, *stand);
    // A scene is seen through its own camera.
    camera->SetEnabled(!stand->GetInChildren<Camera>());
    for (const std::string& part : options.show) Show(part);
    if (!take.part.empty()) Show(take.part);
    // Comes last because showing a part may enable an animator, which then restarts and would drop
    // the clip.
    StartClip(take.clip);
}

void Studio::Show(const std::string& part) {
    bool exists = false;
    // Asks every renderer, without stopping at the first that knows the part. Only when none does
    // is the name taken for an object's.
    for (ModelRenderer* renderer : stand->GetAllInChildren<ModelRenderer>()) exists |= renderer->Show(part);
    if (exists) return;
    GameObject* object = stand->FindDescendant(part);
    if (!object) throw std::invalid_argument(fmt::format("there is no part \"{}\"", part));
    object->SetActive(true);
}

void Studio::StartClip(const std::string& clip) {
    auto* animator = stand->GetInChildren<Animator>();
    for (const std::string_view setting : options.set) {
        const std::vector<std::string_view> sides = Split(setting, '=');
        // Settings without exactly one "=" or without a number after it are passed over.
        if (float value = 0; animator && sides.size() == 2 && Parse(sides[1], value))
            animator->SetFloat(sides[0], value);
    }
    // Prefers a clip to a state of the same name; Animator::Play alone would try the state first.
    if (!clip.empty() && !(animator && (animator->PlayClip(clip) || animator->Play(clip))))
        throw std::invalid_argument(fmt::format("there is no clip or state \"{}\"", clip));
}

std::vector<float> Studio::FrameTimes(const Take& take) const {
    const Clip* clip = take.clip.empty() ? nullptr : stand->GetInChildren<Animator>()->CurrentClip();
    if (!clip && options.seconds <= 0) return {SETTLING_SECONDS};
    const float length = options.seconds > 0 ? options.seconds : clip->length;
    std::vector<float> times;
    // Takes the middle of equal slices: 1.2 seconds in 6 frames give 0.1, 0.3 and so on to 1.1.
    // The end is left out, where a loop would repeat its start.
    for (int frame = 0; frame < options.frames; ++frame)
        times.push_back(length * (static_cast<float>(frame) + 0.5f) / static_cast<float>(options.frames));
    return times;
}

void Studio::RunTo(float time) {
    while (clock < time) {
        // The last step is cut short to land exactly on the time: 0.04 seconds are two steps of
        // 1/60 and one of about 0.0067.
        const float next = std::min(clock + STEP_SECONDS, time);
        // Set from the total time rather than added to, so rounding does not pile up.
        dolly->transform.SetLocalPosition(FORWARD * options.move * next);
        world.Tick(next - std::exchange(clock, next));
        world.Get<Renderer>().Rehearse();
    }
}

void Studio::Measure(std::vector<Vec3>& points) {
    constexpr float FAR = 1000;
    const Renderer::Scene& scene = world.Get<Renderer>().scene;
    DrawList list;
    // Puts the world's origin 1000 ahead of the eye, midway between the planes at 0 and 2000. The
    // first view serves for measuring, whichever views are framed later.
    const Mat4 worldToEye =
        glm::translate(Mat4(1), FORWARD * FAR) * glm::mat4_cast(glm::inverse(Looking(options.views[0])));
    list.Begin({worldToEye, glm::orthoLH_NO(-FAR, FAR, -FAR, FAR, 0.0f, 2 * FAR)});
    for (Poser* poser : scene.posers) poser->ApplyPose();
    for (Drawable* drawable : scene.drawables)
        if (drawable->Object().IsWithin(*stand)) drawable->Collect(list);
    // Undone in reverse order, so that posers that touch the same bones unwind correctly.
    for (auto poser = scene.posers.rbegin(); poser != scene.posers.rend(); ++poser) (*poser)->RestorePose();

    // In the dolly's space the subject's travel cancels out and does not widen the bounds.
    const Mat4 toDolly = glm::inverse(dolly->transform.Matrix());
    for (const MeshDraw& draw : list.meshes) {
        // Each bone is three rows of an affine matrix. GLM takes columns, hence the transpose with
        // 0 0 0 1 as the last row.
        const Vec4* rows = &list.bones[draw.firstBone];
        for (const Mesh::Bone& bone : draw.mesh->bones) {
            AddCorners(bone.bounds, toDolly * glm::transpose(Mat4(rows[0], rows[1], rows[2], {0, 0, 0, 1})), points);
            rows += DrawList::VECTORS_PER_BONE;
        }
    }
    for (const SpriteBatch* batch : {&list.covering, &list.shining})
        for (const SpriteBatch::Vertex& vertex : batch->vertices)
            points.emplace_back(toDolly * Vec4(vertex.position, 1));
}

void Studio::Frame(const std::vector<Vec3>& points, Vec2 view) {
    const Quat rotation = Looking(view);
    Bounds seen;
    // Measured along the view's own axes, so x and y are the width and height in the picture. The
    // center is turned back below.
    for (const Vec3& point : points) seen.Include(glm::inverse(rotation) * point);
    if (seen.IsEmpty()) seen = {Vec3(-1), Vec3(1)};
    const GameObject* focus = options.focus.empty() ? nullptr : stand->FindDescendant(options.focus);
    const Vec3 center = focus ? focus->transform.Position() : rotation * seen.Center();
    // The picture is square, so the larger side decides. The minimum of 0.3 keeps the distance
    // above zero for a subject that is a mere point.
    const float height = options.height > 0 ? options.height : std::max({seen.Size().x, seen.Size().y, 0.3f}) * MARGIN;
    // Half the height over the tangent of half the angle: a height of 2 gives 1 / tan 10° = 5.67,
    // and a near plane at 1.42.
    const float distance = height / 2 / std::tan(glm::radians(FIELD_OF_VIEW / 2));
    camera->nearPlane = distance / 4;
    camera->GetTransform().SetLocal(center - rotation * FORWARD * distance, rotation, Vec3(1));
}

int Studio::CountTriangles() const {
    int triangles = 0;
    for (ModelRenderer* renderer : stand->GetAllInChildren<ModelRenderer>())
        triangles += renderer->CurrentMesh().TriangleCount();
    return triangles;
}

}  // namespace sheet
