/*
 * Holds at most one request and moves it forward in Advance: first the listed files are read, then
 * Activate swaps the scenes. A plain Load lists no files, so the next Advance activates it; a
 * background load is held until AllowActivation.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/heap.h"
#include "engine/resources/scene_shelf.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr size_t READS_PER_FRAME = 4;

std::string ScenePath(const std::string& name) {
    return "Scenes/" + name;
}

}  // namespace

void SceneLoader::Load(std::string name) {
    request = Request{std::move(name)};
}

void SceneLoader::LoadInBackground(std::string name) {
    std::vector<std::string> paths{ScenePath(name)};
    for (const auto& folder : world.resources.Xml(paths[0]).Get<std::vector<std::string>>("preload", {}))
        for (std::string& path : world.resources.List(folder, ".xml")) paths.push_back(std::move(path));
    request = Request{std::move(name), true, std::move(paths)};
}

void SceneLoader::AllowActivation() {
    if (request) request->held = false;
}

float SceneLoader::Progress() const {
    if (!request) return 1;
    // Also catches the empty list of a plain Load, which would divide zero by zero below.
    if (request->read == request->paths.size()) return READY;
    // With 4 of 10 files read this is 0.9 * 4 / 10 = 0.36.
    return READY * static_cast<float>(request->read) / static_cast<float>(request->paths.size());
}

void SceneLoader::Advance() {
    if (!request) return;
    for (size_t turn = 0; turn < READS_PER_FRAME && request->read < request->paths.size(); ++turn)
        world.GetBlueprint(request->paths[request->read++]);
    if (!request->held && request->read == request->paths.size()) Activate();
}

void SceneLoader::Activate() {
    SceneShelf& shelf = SceneShelf::Of(world.resources);
    // What was read ahead is for the new scene; a loading screen leaves little else behind.
    if (request->paths.empty()) shelf.Retire();
    // Cleared before the work starts, so that a Load called while the new scene wakes stays as the
    // next request.
    std::string name = std::exchange(request, std::nullopt)->name;
    // Fetched while the old scene still stands, so that a failure here does not leave the world
    // empty.
    const Blueprint& scene = world.GetBlueprint(ScenePath(name));
    world.DestroyScene();
    shelf.DropRetired();
    if (!current.empty()) ReturnFreeMemory();
    current = std::move(name);
    Builder(world, scene.children, nullptr).Wake();
}

}  // namespace engine
