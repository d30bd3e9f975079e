#pragma once

#include "foundation/foundation.h"
#include "model/zorvi_game_manager.h"
#include "support/fake_device.h"
#include "support/test_world.h"

namespace support {

/// Shows nothing, and lets a test read the open boxes and press their buttons.
class FakeMessageBoxView : public zorvi::MessageBoxView {
public:
    explicit FakeMessageBoxView(engine::World& world) : world(world) {}

    engine::GameObject& Open(zorvi::MessageBoxContent content) override;
    /// Oldest first.
    std::vector<zorvi::MessageBoxContent> OpenBoxes() const;

private:
    engine::World& world;
    std::vector<std::pair<engine::Ref<engine::GameObject>, zorvi::MessageBoxContent>> boxes;
};

struct GameOptions {
    /// Another run's store, to restart on it. A new one in memory unless given.
    engine::KeyValueStore* store = nullptr;
    std::optional<engine::ReleaseSettings> release;
    /// In place of the foundation's and the model's components alone: RegisterGameComponents, for later layers.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    /// Runs just before start-up: to replace a resource, or to provide a service.
    std::function<void(engine::World&)> prepare;
};

/// A world in which the services and the game root have started on the shipped tables, in an empty scene.
/// No frame has run, so the game clock is not set yet.
class StartedGame : public TestWorld {
public:
    explicit StartedGame(const GameOptions& options = {});

    zorvi::ZorviGameManager& Game() { return zorvi::ZorviGameManager::Of(*this); }
    /// The current character. While there is none, it makes a new one in the first slot.
    zorvi::PlayerCharacter& Hero();

    FakeDevice& device = Emplace<FakeDevice>();
    engine::KeyValueStore& store;
    FakeMessageBoxView& view = Emplace<zorvi::MessageBoxView, FakeMessageBoxView>(*this);
};

}  // namespace support
