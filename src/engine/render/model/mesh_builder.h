#pragma once

#include "engine/render/model/mesh.h"
#include "engine/render/model/model.h"

namespace engine {

/// Makes one mesh of the shapes of the given nodes. `colors` replace the palette entries of the same names.
/// Throws ResourceError for a shape or colour that cannot be read.
Mesh BuildMesh(const Model& model, std::span<const int> parts, const Material::Colors& colors = {});

}  // namespace engine
