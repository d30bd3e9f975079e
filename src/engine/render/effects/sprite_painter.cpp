/*
 * Draws a batch in one call: the vertex shader takes world positions to clip space, and the
 * fragment shader tints the atlas with the vertex colour. Paint builds the shader and buffer when
 * first needed, then uploads the batch afresh each time.
 */
#include "engine/render/effects/sprite_painter.h"

#include "engine/render/gpu/draw_state.h"

namespace engine {
namespace {

constexpr std::string_view VERTEX_SOURCE = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 paint;
uniform mat4 worldToClip;
uniform float rowScale;
out vec2 uv;
out vec4 color;

void main() {
    uv = place * vec2(1.0, rowScale);
    color = paint;
    gl_Position = worldToClip * vec4(position, 1.0);
}
)";

constexpr std::string_view FRAGMENT_SOURCE = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() { pixel = texture(atlas, uv) * color; }
)";

}  // namespace

void SpritePainter::Paint(const SpriteBatch& batch, const View& view, const Texture& atlas, DrawStats& stats) {
    if (batch.IsEmpty()) return;
    if (!shader) Create();
    // Depth is tested but not written, so sprites do not hide one another by depth; they blend in
    // the order of the batch.
    DrawState{.depth = DrawState::Depth::Test}.Apply();
    shader->Use();
    Shader::Set(worldToClip, view.WorldToClip());
    // Applied in the vertex shader, so the v coordinates in the batch need no rewriting when the
    // scale changes.
    Shader::Set(rowScale, atlas.RowScale());
    atlas.Bind();
    buffer->Upload(std::as_bytes(std::span(batch.vertices)), batch.indices);
    buffer->Draw(0, batch.indices.size(), stats);
}

void SpritePainter::Create() {
    using enum VertexAttribute::Type;
    using Vertex = SpriteBatch::Vertex;
    worldToClip = shader.emplace(VERTEX_SOURCE, FRAGMENT_SOURCE).Find("worldToClip");
    rowScale = shader->Find("rowScale");
    // The order follows the shader's locations 0, 1 and 2.
    const std::initializer_list<VertexAttribute> layout{{Float, 3, offsetof(Vertex, position)},
                                                        {Float, 2, offsetof(Vertex, uv)},
                                                        {UnitByte, 4, offsetof(Vertex, color)}};
    buffer.emplace(sizeof(Vertex), layout);
}

}  // namespace engine
