#pragma once

#include "engine/render/model/model.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Makes an object under `root` for each node of the model, and returns them in the nodes' order, `root` first.
std::vector<GameObject*> BuildModelObjects(const Model& model, GameObject& root);

}  // namespace engine
