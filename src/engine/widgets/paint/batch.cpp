/*
 * Collects quads as triangles in screen space and sends them to the graphics card together.
 * Clipping is done here on the corners, so shapes under different clips can share a draw call;
 * only a change of texture, or an outside call to flush, ends one. The order of adding is the
 * order of drawing. Whoever uses it begins with a viewport, adds shapes and flushes at the end,
 * since the last shapes are otherwise not drawn.
 */
#include "engine/widgets/paint/batch.h"

#include "engine/render/gpu/draw_state.h"
#include "engine/render/gpu/shader.h"

namespace engine {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform float rowScale;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv * vec2(1.0, rowScale);
    color = cornerColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* TEXTURED_SHADER = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 fragment;
void main() { fragment = texture(picture, uv) * color; })";

constexpr const char* PLAIN_SHADER = R"(
in vec4 color;
out vec4 fragment;
void main() { fragment = color; })";

Batch::Corner Between(const Batch::Corner& a, const Batch::Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)};
}

}  // namespace

// The uniform is looked up in the textured shader, so that shader must be declared before it:
// members are initialised in this order.
struct Batch::Programs {
    Shader textured{VERTEX_SHADER, TEXTURED_SHADER};
    int rowScale = textured.Find("rowScale");
    Shader plain{VERTEX_SHADER, PLAIN_SHADER};
    MeshBuffer mesh{sizeof(Vertex),
                    {{VertexAttribute::Type::Float, 2, offsetof(Vertex, position)},
                     {VertexAttribute::Type::Float, 2, offsetof(Vertex, uv)},
                     {VertexAttribute::Type::UnitByte, 4, offsetof(Vertex, color)}}};
};

Batch::Batch() = default;

Batch::~Batch() = default;

void Batch::Begin(glm::ivec4 newViewport, DrawStats& frameStats) {
    viewport = newViewport;
    stats = &frameStats;
    // Shapes that were added but not flushed are dropped here, not drawn.
    vertices.clear();
    indices.clear();
}

void Batch::Add(const Texture* quadTexture, const std::array<Corner, 4>& quad, const ClipRegion& clip) {
    Rect extent{quad[0].position, quad[0].position};
    for (const Corner& corner : quad)
        extent = {glm::min(extent.min, corner.position), glm::max(extent.max, corner.position)};
    const Rect visible = extent.Intersection(clip.bounds);
    if (visible.IsEmpty()) return;

    // Most shapes lie wholly inside an upright clip, and go in as they are.
    if (visible == extent && clip.planes.empty()) {
        if (quadTexture != texture) Flush();
        texture = quadTexture;
        return AppendPolygon(quad);
    }
    // The quad becomes a polygon that each cut may reshape, since cutting off one corner leaves
    // five.
    polygon.assign(quad.begin(), quad.end());
    if (visible != extent) {
        CutOff({{1, 0}, visible.min.x});
        CutOff({{0, 1}, visible.min.y});
        // The right and top edges have normals pointing left and down, so the offset changes sign
        // too: the depth is max.x - x, positive inside.
        CutOff({{-1, 0}, -visible.max.x});
        CutOff({{0, -1}, -visible.max.y});
    }
    for (const HalfPlane& plane : clip.planes) CutOff(plane);
    if (polygon.size() < 3) return;

    // Shapes gathered so far belong to the old texture and must be drawn before it is replaced.
    // Coming after the clipping, this spares a flush for a shape that vanishes.
    if (quadTexture != texture) Flush();
    texture = quadTexture;
    AppendPolygon(polygon);
}

void Batch::CutOff(const HalfPlane& plane) {
    // Also true for a polygon that earlier cuts emptied, so there is always a last corner to start
    // from below.
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return plane.Depth(corner.position) >= 0; })) return;
    cutPolygon.clear();
    const Corner* previous = &polygon.back();
    for (const Corner& corner : polygon) {
        const float before = plane.Depth(previous->position), now = plane.Depth(corner.position);
        // The edge crosses the line where the depth is zero. From depth 3 to depth -1 that is at 3
        // / 4 of the way, and position, uv and colour are mixed alike.
        if ((before >= 0) != (now >= 0)) cutPolygon.push_back(Between(*previous, corner, before / (before - now)));
        if (now >= 0) cutPolygon.push_back(corner);
        previous = &corner;
    }
    polygon.swap(cutPolygon);
}

void Batch::AppendPolygon(std::span<const Corner> corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const Vec2 size(viewport.z, viewport.w);
    // Pixels from 0 to size become -1 to 1. The half added to the colour makes the conversion to
    // bytes round instead of cut off.
    for (const auto& [position, uv, color] : corners)
        vertices.push_back({position * 2.0f / size - 1.0f, uv, glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f});
    // A fan around the first corner, which is enough because a convex quad stays convex when cut
    // by lines. Five corners give three triangles.
    for (uint32_t last = first + 2; last < vertices.size(); ++last) {
        indices.push_back(first);
        indices.push_back(last - 1);
        indices.push_back(last);
    }
}

void Batch::Flush() {
    if (indices.empty()) return;
    DrawState{}.Apply();
    SetViewport(viewport);
    SetScissor(std::nullopt);
    if (!programs) programs = std::make_unique<Programs>();
    (texture ? programs->textured : programs->plain).Use();
    if (texture) {
        Shader::Set(programs->rowScale, texture->RowScale());
        texture->Bind();
    }
    programs->mesh.Upload(std::as_bytes(std::span(vertices)), indices);
    programs->mesh.Draw(0, indices.size(), *stats);
    vertices.clear();
    indices.clear();
}

}  // namespace engine
