#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/shader.h"

namespace engine {

/// The program that draws meshes. Faces are flat, so all light is worked out at their corners and a pixel only
/// takes its fog.
class MeshShader {
public:
    /// `Lit` draws corners that were lit beforehand (LitBatch), in the world.
    enum class Kind { Rigid, Skinned, Textured, Outline, Lit };

    /// Of the key light's colour, what a face turned fully to it receives; the sky gives the rest.
    static constexpr float KEY_SHARE = 0.64f;

    explicit MeshShader(Kind kind);

    /// The cheapest kind that draws a mesh's own faces.
    static Kind KindFor(const MeshDraw& draw);

    /// Once for each list, before its meshes.
    void SetView(const DrawList& list) const;
    /// Puts the program in use for one mesh.
    void SetMesh(const DrawList& list, const MeshDraw& draw) const;
    /// Puts the program in use, as it is.
    void Use() const { shader.Use(); }

private:
    Shader shader;
    int worldToClip = shader.Find("worldToClip");
    int scene = shader.Find("scene");
    int fogColor = shader.Find("fogColor");
    int lamps = shader.Find("lamps");
    int bones = shader.Find("bones");
    int look = shader.Find("look");
};

}  // namespace engine
