#pragma once

#include "engine/scene/world.h"

namespace sheet {

/// The models, templates and scenes that a subject of the command line stands for.
std::vector<std::string> ExpandSubject(engine::Resources& resources, const std::string& subject);

/// Lets templates load without the game: each component that the engine does not know becomes one that does nothing.
void RegisterStandIns(engine::World& world);

/// A template, or a model with an animator to play its clips.
engine::GameObject& InstantiateSubject(engine::World& world, const std::string& subject, engine::GameObject& parent);

}  // namespace sheet
