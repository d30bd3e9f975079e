#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/game.h"
#include "model/zorvi_game_manager.h"
#include "support/fake_device.h"
#include "support/scratch_folder.h"

namespace support {
class StandInServer;
}

namespace playtest {

using namespace zorvi;

/// The game did not do what was expected of it.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Options {
    uint64_t seed = 1;
    glm::ivec2 size{1080, 1920};
    std::string scene = FIRST_SCENE;
    /// Empty for a scratch folder.
    std::filesystem::path dataFolder;
    SystemLanguage language = SystemLanguage::English;
};

/// The whole game on a virtual clock, with no display. It starts when it is first needed, so that the device and the
/// server can be set up before that.
class Session {
public:
    static constexpr float FRAME = 1.0f / 60;

    explicit Session(Options options = {});
    ~Session();

    Options options;
    support::FakeDevice device;
    ReleaseSettings release;
    std::function<void()> afterFrame;

    World& GetWorld();
    ZorviGameManager& Game() { return ZorviGameManager::Of(GetWorld()); }

    /// Throws a Failure for an error that the world caught.
    void RunFrame();
    void Run(float seconds);
    /// Answers whether `done` came true in time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30);
    /// Runs until every request, and any that follows from it, has been answered.
    void AwaitAnswers();

    /// Ends the game without warning. It starts again on the same data when it is next needed.
    void Kill();
    /// Moves to another installation's data, which begins empty.
    void SwitchFolder(const std::string& name);

    /// Started on first use; the game turns to it from its next start.
    support::StandInServer& Server();

private:
    void Start();
    void ThrowIfErred();

    support::ScratchFolder scratch;
    std::unique_ptr<support::StandInServer> server;
    std::optional<KeyValueStore> store;
    std::string errors;
    std::unique_ptr<World> world;
    int starts = 0;
};

}  // namespace playtest
