#pragma once

#include "engine/render/model/mesh_builder.h"

namespace engine {

/// Lets everything that looks alike share one mesh.
class MeshCache {
public:
    /// It lasts as long as the models do.
    static MeshCache& Of(Resources& resources);

    /// As BuildMesh.
    std::shared_ptr<const Mesh> Get(const Model& model, std::span<const int> parts, const Material::Colors& colors);

private:
    /// Meshes that nothing shows are dropped when there are more than this, so short-lived effects find theirs again.
    static constexpr size_t MAX_IDLE = 128;

    StringMap<std::shared_ptr<const Mesh>> meshes;
};

}  // namespace engine
