/*
 * Runs the game frame by frame on a clock of its own, starting it when the world is first asked
 * for. The device, settings and server outlive a killed game, while its world and store are made
 * anew at each start. Errors caught by the world are gathered and thrown once the frame is over.
 */
#include "support/playtest/session.h"

#include <thread>

#include "engine/engine.h"
#include "engine/platform/http_client.h"
#include "support/server/stand_in_server.h"

namespace playtest {

Session::Session(Options options) : options(std::move(options)), release(LoadReleaseSettings()) {
    // The parameter has been moved from by now, so the member has to be read.
    device.language = this->options.language;
    device.dataFolder = this->options.dataFolder.empty() ? scratch.Path() : this->options.dataFolder;
}

// Defined here because the server's type is complete only in this file.
Session::~Session() = default;

World& Session::GetWorld() {
    if (!world) Start();
    return *world;
}

void Session::RunFrame() {
    constexpr std::chrono::microseconds LENGTH(1'000'000 / 60);
    // Answers arrive in real time, so the virtual clock must not race ahead while a request is
    // under way.
    if (GetWorld().Get<HttpClient>().IsBusy()) std::this_thread::sleep_for(LENGTH);
    device.now += LENGTH;
    world->Tick(FRAME);
    if (afterFrame) afterFrame();
    ThrowIfErred();
}

void Session::Run(float seconds) {
    for (auto frames = std::lround(seconds / FRAME); frames > 0; --frames) RunFrame();
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first frame, so it can hold even with no time given.
    for (auto frames = std::lround(seconds / FRAME); !done(); RunFrame())
        if (frames-- <= 0) return false;
    return true;
}

void Session::AwaitAnswers() {
    constexpr int FRAMES_BETWEEN_REQUESTS = 3;
    // One idle frame is not enough, as an answer may lead to another request a little later. Four
    // idle looks in a row end the wait, and a busy one starts the count again.
    for (int quiet = 0; quiet <= FRAMES_BETWEEN_REQUESTS; RunFrame())
        quiet = GetWorld().Get<HttpClient>().IsBusy() ? 0 : quiet + 1;
}

void Session::Kill() {
    if (world) {
        // Never committed: a killed game gets no chance to save from its closing hooks.
        const KeyValueStore::Transaction lastWords(*store);
        world.reset();
    }
    // The store goes after the world, which uses it to the end. Errors from closing are still
    // reported.
    store.reset();
    ThrowIfErred();
}

void Session::SwitchFolder(const std::string& name) {
    Kill();
    device.dataFolder = scratch.Path() / name;
}

support::StandInServer& Session::Server() {
    if (!server) {
        server = std::make_unique<support::StandInServer>(release);
        release = server->Release();
    }
    return *server;
}

void Session::Start() {
    std::filesystem::create_directories(device.dataFolder);
    store.reset();
    store.emplace(KeyValueStore::Open(device.dataFolder));
    // Each start gets the next seed, so a restart does not repeat the same chances but a whole run
    // can be repeated.
    world = std::make_unique<World>(options.seed + starts++);
    world->onError = [this](const std::string& what) { errors += (errors.empty() ? "" : "; ") + what; };
    world->screenSize = options.size;
    world->resources.AddFolder(InstallFolder() / "fixtures");
    InstallEngine(*world);
    InstallGame(*world, device, *store, release);
    world->scenes.Load(options.scene);
    world->Tick(FRAME);
    ThrowIfErred();
}

void Session::ThrowIfErred() {
    // The errors are emptied as they are thrown, so that they do not fail the next frame too.
    if (!errors.empty()) throw Failure(std::exchange(errors, {}));
}

}  // namespace playtest
