/*
 * Builds one program for each kind from a single pair of sources, told apart by a #define, and
 * fills its uniforms. The vertex stage places corners, lights them and measures their depth in the
 * fog; the fragment stage applies the picture and whatever fog was left to it. SetView() supplies
 * what a whole list shares and SetMesh() what one mesh adds. Both pack their values into arrays
 * whose order must match the #define names in VERTEX_SOURCE.
 */
#include "engine/render/mesh_shader.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace engine {
namespace {

// Goes ahead of both stages, so that they agree on whether `fog` is passed between them. Colours
// are premultiplied, hence the fog colour is scaled by the surface's alpha: an additive surface
// with alpha 0 fades to nothing instead of adding fog. The deeper of the two fogs counts, not
// their sum: depths of 0.5 and 0.2 with a fog alpha of 0.8 give max(0.4, 0.2) = 0.4.
constexpr std::string_view SHARED_SOURCE = R"(
// Scenery has long faces that reach into the fog. For those of a body, fog at their corners will do. Corners lit
// beforehand say which they need.
#if defined(Rigid) || defined(Textured) || defined(Lit)
#define FOG_BY_PIXEL
#endif
uniform vec4 fogColor;

vec4 Fogged(vec4 surface, vec2 depths) {
    vec2 depth = clamp(depths, 0.0, 1.0);
    return vec4(mix(surface.rgb, fogColor.rgb * surface.a, max(depth.x * fogColor.a, depth.y)), surface.a);
}
)";

// A bone is four vectors: three rows of its matrix, which is why the position stands left of
// `toWorld`, and one whose x scales the colour. Bone indices, glow and outward arrive as whole
// numbers up to 127, not as fractions, so the latter two are divided here. A lamp at half its
// range gives (1 - 0.25) squared, about 0.56, before the angle counts. EYE.w = 0 makes EYE a
// direction, as the corner's place then drops out.
constexpr std::string_view VERTEX_SOURCE = R"(
#ifdef Lit
// w is 1 where fog is worked out for each pixel, as for a mesh of one bone.
layout(location = 0) in vec4 litPosition;
layout(location = 1) in vec4 litColor;
#else
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndBone;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 outwardAndGlow;
#endif

uniform mat4 worldToClip;
uniform vec4 bones[MAX_BONES * 4];
uniform vec4 lamps[MAX_LAMPS * 2];

uniform vec4 scene[7];
#define EYE scene[0]
#define TOWARDS_KEY scene[1].xyz
#define KEY scene[2].rgb
#define SKY scene[3].rgb
#define GROUND scene[4].rgb
#define RIM scene[5].rgb
#define FOG scene[6]

uniform vec4 look[6];
#define TINT look[0]
#define FLASH look[1]
#define INNER_GLOW look[2]
#define OUTLINE look[3]
#define MAPPING look[4]
#define COVERAGE look[5].x

out vec4 color;
#ifdef FOG_BY_PIXEL
out vec2 fog;
#endif
#ifdef Textured
out vec2 uv;
#endif

vec3 Light(vec3 world, vec3 normal) {
    vec3 light = mix(GROUND, SKY, normal.y * 0.5 + 0.5) + KEY * max(dot(normal, TOWARDS_KEY), 0.0);
    for (int lamp = 0; lamp < MAX_LAMPS * 2; lamp += 2) {
        vec3 towards = (lamps[lamp].xyz - world) * lamps[lamp].w;
        float near = max(1.0 - dot(towards, towards), 0.0);
        light += lamps[lamp + 1].rgb * (near * near * clamp(0.45 + 2.0 * dot(normal, towards), 0.0, 1.0));
    }
    return light;
}

void main() {
#ifdef Lit
    vec3 world = litPosition.xyz;
    color = litColor;
#else
#ifdef Rigid
    const int bone = 0;
#else
    int bone = int(normalAndBone.w) * 4;
#endif
    mat3x4 toWorld = mat3x4(bones[bone], bones[bone + 1], bones[bone + 2]);
#ifdef Outline
    vec3 world = vec4(position + outwardAndGlow.xyz * (OUTLINE.w / 127.0), 1.0) * toWorld;
    color = vec4(OUTLINE.rgb, 1.0);
#else
    vec3 world = vec4(position, 1.0) * toWorld;
    vec3 normal = normalize(vec4(normalAndBone.xyz, 0.0) * toWorld);
    float edge = 1.0 - abs(dot(normal, normalize(EYE.xyz - world * EYE.w)));
    vec3 base = paint.rgb * TINT.rgb;
    vec3 lit = base * Light(world, normal) + RIM * (base + 0.3 * paint.a) * (edge * edge * edge);
    lit = mix(lit, base, outwardAndGlow.w / 127.0);
    lit += INNER_GLOW.rgb * (paint.a * clamp((edge - 1.0) / INNER_GLOW.w + 0.8, 0.0, 1.0));
    lit = mix(lit, FLASH.rgb * paint.a, FLASH.a);
    color = vec4(lit, paint.a * COVERAGE) * (TINT.a * bones[bone + 3].x);
#endif
#endif
#ifdef Textured
    vec3 facing = abs(normalAndBone.xyz);
    uv = facing.y >= max(facing.x, facing.z) ? position.xz : facing.x > facing.z ? position.zy : position.xy;
    uv = (uv * MAPPING.xy + 0.5 + MAPPING.zw) * vec2(1.0, -1.0);
#endif
    gl_Position = worldToClip * vec4(world, 1.0);
    vec2 depths = vec2((FOG.x - world.y) * FOG.y, (gl_Position.w - FOG.z) * FOG.w);
#ifdef Lit
    if (litPosition.w == 0.0) {
        color = Fogged(color, depths);
        depths = vec2(0.0);
    }
#endif
#ifdef FOG_BY_PIXEL
    fog = depths;
#else
    color = Fogged(color, depths);
#endif
}
)";

// The picture is multiplied in before the fog, so that fog covers it and is not tinted by it.
constexpr std::string_view FRAGMENT_SOURCE = R"(
in vec4 color;
#ifdef FOG_BY_PIXEL
in vec2 fog;
#endif
out vec4 pixel;
#ifdef Textured
uniform sampler2D picture;
in vec2 uv;
#endif

void main() {
    vec4 surface = color;
#ifdef Textured
    surface *= texture(picture, uv);
#endif
#ifdef FOG_BY_PIXEL
    surface = Fogged(surface, fog);
#endif
    pixel = surface;
}
)";

// The enumerator's own name becomes the #define, so renaming one means renaming it in the sources
// too. Rigid reads bone 0 alone and declares 4 bone vectors instead of 48 * 4 = 192.
std::string Variant(MeshShader::Kind kind, std::string_view source) {
    return fmt::format("#define {}\n#define MAX_BONES {}\n#define MAX_LAMPS {}\n{}{}", EnumName(kind),
                       kind == MeshShader::Kind::Rigid ? 1 : Mesh::MAX_BONES, Lighting::MAX_LAMPS, SHARED_SOURCE,
                       source);
}

// Two vectors for each lamp, as the shader's loop steps through them. Unused slots stay zero, and
// a black lamp adds no light, so the loop needs no count. More than MAX_LAMPS lamps make at()
// throw.
std::array<Vec4, Lighting::MAX_LAMPS * 2> PackLamps(const std::vector<Lighting::Lamp>& lamps) {
    std::array<Vec4, Lighting::MAX_LAMPS * 2> packed{};
    for (size_t index = 0; index < lamps.size(); ++index) {
        packed.at(index * 2) = {lamps[index].position, 1 / lamps[index].range};
        packed.at(index * 2 + 1) = {lamps[index].color, 0};
    }
    return packed;
}

}  // namespace

MeshShader::MeshShader(Kind kind) : shader(Variant(kind, VERTEX_SOURCE), Variant(kind, FRAGMENT_SOURCE)) {}

MeshShader::Kind MeshShader::KindFor(const MeshDraw& draw) {
    // A texture decides first: Textured reads the bone of each corner, so it serves meshes of one
    // bone and of many.
    if (draw.texture) return Kind::Textured;
    return draw.mesh->bones.size() > 1 ? Kind::Skinned : Kind::Rigid;
}

void MeshShader::SetView(const DrawList& list) const {
    const Lighting& light = list.lighting;
    const Lighting::Fog& fog = light.fog;
    // In the order of EYE to FOG. Fog spans are stored inverted, to be multiplied: distances of 20
    // and 60 give 1/40, and a corner 30 away is (30 - 20) / 40 = 0.25 deep. The floor of 0.01
    // avoids a division by zero when both distances are equal.
    const std::array values{
        list.Viewpoint(),
        Vec4(light.towardsKey, 0),
        Vec4(light.key * MeshShader::KEY_SHARE, 0),
        Vec4(light.sky, 0),
        Vec4(light.ground, 0),
        Vec4(light.rim, 0),
        Vec4(fog.height, 1 / fog.depth, fog.distances.x, 1 / std::max(fog.distances.y - fog.distances.x, 0.01f))};
    shader.Use();
    Shader::Set(worldToClip, list.view.WorldToClip());
    Shader::Set(scene, values);
    Shader::Set(fogColor, fog.color.Rgba());
    Shader::Set(lamps, PackLamps(light.lamps));
}

void MeshShader::SetMesh(const DrawList& list, const MeshDraw& draw) const {
    // In the order of TINT to COVERAGE. A coverage of 0 leaves an additive mesh its colour but no
    // alpha, so premultiplied blending hides nothing behind it.
    const std::array values{draw.tint.Rgba(), draw.flash,          draw.innerGlow,
                            draw.outline,     draw.textureMapping, Vec4(draw.blend == Blend::Add ? 0 : 1)};
    shader.Use();
    Shader::Set(look, values);
    // `firstBone` counts vectors, not bones, while the length is converted from bones.
    // VECTORS_PER_BONE has to agree with the 4 in VERTEX_SOURCE.
    Shader::Set(bones,
                std::span(list.bones).subspan(draw.firstBone, draw.mesh->bones.size() * DrawList::VECTORS_PER_BONE));
    if (draw.texture) draw.texture->Bind();
}

}  // namespace engine
