#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gpu/shader.h"

namespace engine {

/// The program that draws meshes. Faces are flat, so all light is worked out at their corners and a pixel only
/// takes its fog.
class MeshShader {
public:
    enum class Kind { Rigid, Skinned, Textured, Outline };

    explicit MeshShader(Kind kind);

    /// The cheapest kind that draws a mesh's own faces.
    static Kind KindFor(const MeshDraw& draw);

    /// Once for each list, before its meshes.
    void SetView(const DrawList& list) const;
    /// Puts the program in use for one mesh.
    void SetMesh(const DrawList& list, const MeshDraw& draw) const;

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
