#include <random>
#include <utility>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/platform/desktop_device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/signals.h"
#include "engine/render/renderer.h"

namespace zorvi {
namespace {

std::string SceneToOpen(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return FIRST_SCENE;
    if (arguments.size() == 2 && arguments[0] == "--scene") return arguments[1];
    throw std::invalid_argument("usage: zorvi [--scene NAME]");
}

void RunFrames(World& world, Window& window, const Device& device) {
    FramePacer pacer;
    bool isHeard = false;
    while (!device.IsQuitRequested()) {
        const float seconds = pacer.Wait(device.targetFrameRate);
        if (!PumpEvents(window, world.input)) return;
        world.screenSize = window.PixelSize();
        world.Tick(seconds);
        world.Guarded([&] { world.Get<Renderer>().DrawFrame(window.PixelSize()); });
        window.Present();
        // The sound library takes longer to load than the title to show. The music begun meanwhile starts then.
        if (!std::exchange(isHeard, true)) world.Get<Audio>().SetOutput(OpenSpeakers());
    }
}

void Play(const std::string& scene) {
    const ReleaseSettings release = LoadReleaseSettings();
    DesktopDevice device("Zorvi");
    KeyValueStore store = KeyValueStore::Open(device.DataFolder());
    // Made after the world, but ends after it.
    std::optional<Window> window;

    World world(std::random_device{}());
    InstallEngine(world);
    // Its reading thread is started first: while the window's driver loads, a new thread waits for that to end.
    InstallGame(world, device, store, release);
    try {
        window.emplace(Window::Options{.title = "Zorvi"});
    } catch (const std::exception&) {
        // The game's own box cannot be shown, and this is more than the player can read on the terminal.
        if (store.Damage())
            ShowPlatformMessage("Zorvi", fmt::format("{}\n\nTo start anew, move every file whose name begins with "
                                                     "prefs.db out of {}.",
                                                     *store.Damage(), device.DataFolder().string()));
        throw;
    }
    world.screenSize = window->PixelSize();
    world.scenes.Load(scene);
    // Outside a frame, so that a scene that cannot be built ends the program and opens no empty window.
    world.scenes.Advance();
    // Scenery joins its batches in the first frame.
    world.Tick(0);
    world.Get<Renderer>().PrepareFrame(window->PixelSize());
    window->Open([&](glm::ivec2 size) { world.Get<Renderer>().PrepareOverlay(size); });
    RunFrames(world, *window, device);
}

}  // namespace
}  // namespace zorvi

int main(int count, char** arguments) {
    engine::SetUpSignals();
    try {
        zorvi::Play(zorvi::SceneToOpen({arguments + 1, arguments + count}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorvi: {}\n", error.what());
        return 1;
    }
}
