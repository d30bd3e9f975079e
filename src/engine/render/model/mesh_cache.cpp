/*
 * Keeps one built mesh for each distinct mix of model, parts and colours, and hands out shared
 * ownership of it.
 */
#include "engine/render/model/mesh_cache.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/resources/scene_shelf.h"

namespace engine {

MeshCache& MeshCache::Of(Resources& resources) {
    return SceneShelf::Of(resources).Get<MeshCache>("", [] { return MeshCache(); });
}

std::shared_ptr<const Mesh> MeshCache::Get(const Model& model, std::span<const int> parts,
                                           const Material::Colors& colors) {
    // The model's address stands for the model. Parts count in the order given, so {1, 2} and {2,
    // 1} get separate meshes.
    std::string key = fmt::format("{} {}", fmt::ptr(&model), fmt::join(parts, " "));
    for (const auto& [name, color] : colors)
        key += fmt::format(" {} {} {} {} {}", name, color.r, color.g, color.b, color.a);
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;

    // A count of one means that only the map still holds the mesh.
    const auto isIdle = [](const auto& entry) { return entry.second.use_count() == 1; };
    // This runs before the new mesh goes in, which would count as idle itself.
    if (static_cast<size_t>(std::ranges::count_if(meshes, isIdle)) > MAX_IDLE) std::erase_if(meshes, isIdle);
    return meshes.emplace(std::move(key), std::make_shared<const Mesh>(BuildMesh(model, parts, colors))).first->second;
}

}  // namespace engine
