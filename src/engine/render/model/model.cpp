/*
 * Loads a model once per scene and answers questions about its tree at rest, before any animation
 * or switching of parts.
 */
#include "engine/render/model/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/model/model_layout.h"
#include "engine/resources/reference.h"
#include "engine/resources/scene_shelf.h"

namespace engine {

const Model& Model::Load(Resources& resources, std::string_view reference) {
    return SceneShelf::Of(resources).Get<Model>(reference, [&] {
        const Reference parsed(reference);
        return Model(ModelSource::Read(resources, parsed.path, parsed.arguments));
    });
}

// The shapes in `nodes` point into `source.body`, so `source` has to be declared, and thereby
// filled, before `nodes`.
Model::Model(ModelSource read) : source(std::move(read)), nodes(LayOutModel(source.body)), clips(source.clips) {}

std::vector<int> Model::DefaultParts() const {
    std::vector<bool> isActive;
    // A node is active only if its ancestors are too. Parents come first, so the parent's entry is
    // already there.
    for (const ModelNode& node : nodes) isActive.push_back(node.isActive && (node.parent < 0 || isActive[node.parent]));
    std::vector<int> parts;
    for (int index = 0; index < std::ssize(nodes); ++index) {
        const bool isCovered =
            std::ranges::any_of(nodes[index].coveredBy, [&](int cover) -> bool { return isActive[cover]; });
        if (isActive[index] && !isCovered && !nodes[index].shapes.empty()) parts.push_back(index);
    }
    return parts;
}

Mat4 Model::RestMatrix(int index) const {
    // The root counts as the model's origin, so its own position and rotation are left out.
    if (index <= 0) return Mat4(1);
    const ModelNode& node = nodes[index];
    return glm::translate(RestMatrix(node.parent), node.position) * glm::mat4_cast(node.rotation);
}

}  // namespace engine
