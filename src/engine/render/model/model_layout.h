#pragma once

#include "engine/render/model/model.h"

namespace engine {

/// Walks the body of a ModelSource: makes the copies, builds the tree of nodes and hangs the shapes on it.
/// The result points into `body`.
std::vector<ModelNode> LayOutModel(const XmlNode& body);

}  // namespace engine
