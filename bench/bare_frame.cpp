/*
 * Draws one crumpled sheet of triangles with a minimal shader, as a base against which other
 * frames can be set. The constructor compiles the shader, describes the vertex layout and uploads
 * the sheet once, so that Draw only sets state and issues a single draw call. Positions are
 * already in clip space, so no camera or matrix takes part.
 */
#include "bare_frame.h"

#include <numeric>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu/draw_state.h"

namespace bench {
namespace {

using namespace engine;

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
    // 100 x 100 cells of two triangles make 60,000 corners, the count that Draw passes to the
    // buffer. The two have to change together.
    constexpr int CELLS = 100;
    const auto corner = [](int x, int y) {
        // Maps 0..100 to -1..1: x = 50 gives 50 * 0.02 - 1 = 0. Depth depends only on the corner,
        // so neighbouring cells meet without gaps.
        return Vec3(Vec2(x, y) * (2.0f / CELLS) - 1.0f, std::sin(x * 7 + y * 3) * 0.01f);
    };
    std::vector<BareVertex> vertices;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        // The normal keeps its raw length, because the vertex shader normalises it.
        for (const Vec3& point : {a, b, c}) vertices.push_back({point, glm::cross(b - a, c - a)});
    };
    for (int y = 0; y < CELLS; ++y) {
        for (int x = 0; x < CELLS; ++x) {
            add(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1));
            add(corner(x, y), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
    // Each triangle has a normal of its own, so no vertices are shared and the indices just count
    // up.
    std::vector<uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);
    buffer.Upload(std::as_bytes(std::span(vertices)), indices);
}

}  // namespace

BareFrame::BareFrame()
    : shader(BARE_VERTEX_SOURCE, BARE_FRAGMENT_SOURCE),
      buffer(sizeof(BareVertex), {{VertexAttribute::Type::Float, 3, offsetof(BareVertex, position)},
                                  {VertexAttribute::Type::Float, 3, offsetof(BareVertex, normal)}}) {
    UploadBareSheet(buffer);
}

void BareFrame::Draw() {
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
}

}  // namespace bench
