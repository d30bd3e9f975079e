#pragma once

#include "foundation/foundation.h"
#include "support/fake_device.h"
#include "support/test_world.h"

namespace support {

/// A test world with the foundation installed on a fake device and a store in memory, and the English texts loaded.
class FoundationWorld : public TestWorld {
public:
    explicit FoundationWorld(const engine::ReleaseSettings& release = zorvi::LoadReleaseSettings());

    /// Provides default settings, as the game root would, and places the services of the title scene.
    void StartServices();

    FakeDevice& device = Emplace<FakeDevice>();
    engine::KeyValueStore& store = Emplace<engine::KeyValueStore>();
};

}  // namespace support
