#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/ramp.h"

namespace engine {

class Highlight;
class Mesh;
class Model;
class StaticBatch;
class Texture;
struct MeshDraw;

/// Shows a model, in one draw call however many parts it has. Its bones and parts are child objects: move them, switch
/// them and hang things on them like any others. They exist before the rest of the template is filled in.
class ModelRenderer : public Drawable {
public:
    /// This renderer's own. Its colours replace the model's palette entries of the same names.
    Material material;
    /// Consulted after `material`; see Material::Shared.
    std::vector<const Material*> sharedMaterials;
    /// Add makes the whole model shine; with the others each shape decides.
    Blend blend = Blend::Opaque;
    /// Joins the StaticBatch above it, if there is one, as it stands and looks when it starts.
    bool isStatic = false;
    Ref<Highlight> highlight;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Collect(DrawList& list) override;

    /// Takes a reference as Model::Load does, and replaces the objects of any earlier model.
    void SetModel(std::string_view reference);
    const Model* GetModel() const { return model; }

    /// Switches on every part of that name, and off its alternatives. False when the model has no such part.
    bool Show(std::string_view part, bool isShown = true);

    /// The index among the model's nodes of one of its objects, or -1.
    int NodeOf(const GameObject& object) const;
    /// Fades a node together with those below it.
    void SetOpacity(int node, float opacity) { nodes[node].opacity = opacity; }

    /// The shown parts in their present colours.
    const Mesh& CurrentMesh();
    Bounds WorldBounds();

private:
    struct Node {
        Ref<GameObject> object;
        float opacity = 1;
    };

    void ReadTexture(Fields& fields);
    void JoinBatch();
    bool IsShown(int node) const;
    bool IsMeshStale() const;
    unsigned ColorRevision() const;
    Material::Colors AllColors() const;
    float Opacity(int node) const;
    MeshDraw Dressed(const Mesh& shown) const;

    const Model* model = nullptr;
    std::vector<Node> nodes;
    /// The nodes that have shapes, and those of them that `mesh` was built from.
    std::vector<int> parts;
    std::vector<int> meshParts;
    unsigned meshRevision = 0;
    std::shared_ptr<const Mesh> mesh;

    const Texture* texture = nullptr;
    Vec2 tiling{1};
    /// Repeats a second.
    Vec2 scroll{0};

    bool hasStarted = false;
    Ref<StaticBatch> batch;
    int batchPiece = 0;
};

}  // namespace engine
