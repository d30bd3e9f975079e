// Captures every equipment icon and both pictures of every enemy, or those of the scenes named, with no display.

#include <fmt/format.h>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/platform/desktop_device.h"
#include "tools/capture/icon_make.h"

namespace {

using namespace zorvi;

constexpr float FRAME_SECONDS = 1.0f / 60;

// Loads one scene in a world of its own and ticks it until its icon tool has finished. Faults are
// noted in `error` instead of thrown from the callback; each step checks it, and the last message
// is thrown with the scene's name in front.
void CaptureScene(const std::string& scene) {
    DesktopDevice device("Zorvi");
    KeyValueStore store;
    std::string error;
    World world;
    world.onError = [&](const std::string& what) { error = what; };
    InstallEngine(world);
    InstallGame(world, device, store, LoadReleaseSettings());
    world.scenes.Load(scene);
    // A fault in loading or in this tick is kept in preference to the message about a missing
    // tool.
    world.Tick(FRAME_SECONDS);

    auto* tool = world.FindComponent<IconMake>();
    if (error.empty() && !tool) error = "it has no icon tool";
    if (error.empty()) tool->CaptureAll();
    while (error.empty() && tool->IsCapturing()) world.Tick(FRAME_SECONDS);
    if (!error.empty()) throw std::runtime_error(scene + ": " + error);
}

}  // namespace

int main(int count, char** arguments) {
    std::vector<std::string> scenes(arguments + 1, arguments + count);
    if (scenes.empty()) scenes = {"WeaponIcons", "ProtectorIcons", "EnemyIcons", "EnemyPictures"};
    try {
        // The first scene that fails ends the run, and those after it are not captured.
        std::ranges::for_each(scenes, CaptureScene);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
