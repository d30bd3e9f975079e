#pragma once

#include <string>

#include "engine/scene/world.h"

namespace support {

inline constexpr float FRAME = 1.0f / 60;

/// A world with the engine installed that also reads tests/fixtures. An error that it catches fails the test.
class TestWorld : public engine::World {
public:
    explicit TestWorld(uint64_t seed = 1);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Answers whether `done` came true in time.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// Instantiates a <Template> written in the test.
    engine::GameObject& Build(std::string xml, engine::GameObject* parent = nullptr);

private:
    int built = 0;
};

}  // namespace support
