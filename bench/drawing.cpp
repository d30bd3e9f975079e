#include <glm/gtc/matrix_transform.hpp>

#include "bench.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/draw_state.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/lights.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

constexpr glm::ivec2 SCREEN{540, 960};
constexpr int RUNS = 60;
constexpr float FRAME_SECONDS = 1.0f / 60;

struct BareVertex {
    Vec3 position;
    Vec3 normal;
};

constexpr std::string_view BARE_VERTEX_SOURCE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec3 color;
void main() {
    color = vec3(0.7, 0.6, 0.5) * (0.4 + 0.6 * max(dot(normalize(normal), vec3(0.4, 0.7, -0.6)), 0.0));
    gl_Position = vec4(position, 1.0);
})";

constexpr std::string_view BARE_FRAGMENT_SOURCE =
    "in vec3 color; out vec4 pixel; void main() { pixel = vec4(color, 1.0); }";

/// A crumpled sheet of 20,000 flat-shaded triangles that covers the screen once.
void UploadBareSheet(MeshBuffer& buffer) {
    constexpr int CELLS = 100;
    const auto corner = [](int x, int y) {
        return Vec3(Vec2(x, y) * (2.0f / CELLS) - 1.0f, std::sin(x * 7 + y * 3) * 0.01f);
    };
    std::vector<BareVertex> vertices;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3& point : {a, b, c}) vertices.push_back({point, glm::cross(b - a, c - a)});
    };
    for (int y = 0; y < CELLS; ++y) {
        for (int x = 0; x < CELLS; ++x) {
            add(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1));
            add(corner(x, y), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    buffer.Upload(std::as_bytes(std::span(vertices)), indices);
}

/// The yardstick for other frames: what this machine needs for 20,000 lit triangles with no engine at all.
const bench::Measurement BARE_FRAME("bare_frame", [](bench::Figures& figures) {
    EnsureGraphicsContext();
    RenderTarget target(SCREEN);
    const Shader shader(BARE_VERTEX_SOURCE, BARE_FRAGMENT_SOURCE);
    MeshBuffer buffer(sizeof(BareVertex), {{VertexAttribute::Type::Float, 3, offsetof(BareVertex, position)},
                                           {VertexAttribute::Type::Float, 3, offsetof(BareVertex, normal)}});
    UploadBareSheet(buffer);
    figures["bare_frame_ms"] = bench::MedianMilliseconds(RUNS, [&] {
        DrawStats stats;
        target.Bind();
        SetScissor(std::nullopt);
        SetViewport({0, 0, SCREEN});
        ClearColor(BLACK.Rgba());
        ClearDepth();
        DrawState{false, DrawState::Depth::TestAndWrite, DrawState::Cull::Back}.Apply();
        shader.Use();
        buffer.Draw(0, 60000, stats);
        FinishDrawing();
    });
});

void BuildCrowd(World& world) {
    world.resources.AddText("Tile.xml",
                            R"(<Model><Box size="1.96 .1 1.96" at="0 -.05 0" bevelTop=".1" color="#778"/></Model>)");
    auto& floor = world.Create("Floor").Add<StaticBatch>();
    for (int x = -20; x < 20; ++x)
        for (int z = -20; z < 20; ++z) floor.Add("Tile", glm::translate(Mat4(1), Vec3(x, 0, z) * 2.0f));

    GameObject& camera = world.Create("Camera");
    camera.transform.SetLocal({0, 19, -16}, Euler({50, 0, 0}), Vec3(1));
    camera.Add<Camera>();
    for (int index = 0; index < 40; ++index) {
        GameObject& enemy = world.Create("Enemy");
        enemy.transform.SetLocal(Vec3(index % 5 - 2, 0, index / 5 - 3) * 2.0f, Turn(static_cast<float>(index * 50)),
                                 Vec3(1));
        enemy.Add<ModelRenderer>().SetModel("Samples/Imp");
        enemy.Add<Animator>().Play("Run");
    }
    for (int index = 0; index < 5; ++index)
        world.Instantiate("Samples/EruptionTemplate", Vec3(index % 2 * 4 - 2, 0, index * 3 - 6));
}

/// Forty running creatures on a tiled floor, among five large effects at their height.
const bench::Measurement CROWD_FRAME("crowd_frame", [](bench::Figures& figures) {
    EnsureGraphicsContext();
    World world;
    world.resources.AddFolder(InstallFolder() / "fixtures");
    InstallEngine(world);
    BuildCrowd(world);
    figures["crowd_undrawn_frame_ms"] = bench::MedianMilliseconds(15, [&] { world.Tick(FRAME_SECONDS); });

    RenderTarget target(SCREEN);
    auto& renderer = world.Get<Renderer>();
    figures["crowd_frame_ms"] = bench::MedianMilliseconds(RUNS, [&] {
        renderer.DrawFrame(target);
        FinishDrawing();
    });
    figures["crowd_draw_calls"] = renderer.Stats().drawCalls;
    figures["crowd_triangles"] = renderer.Stats().triangles;
});

}  // namespace
