/*
 * Gives tests a world with a fixed frame length, in which a reported error fails the running test.
 */
#include "support/test_world.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace support {

TestWorld::TestWorld(uint64_t seed) : World(seed) {
    resources.AddFolder(engine::InstallFolder() / "fixtures");
    onError = [](const std::string& what) { ADD_FAILURE() << what; };
    engine::InstallEngine(*this);
}

void TestWorld::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Tick(FRAME);
}

void TestWorld::RunSeconds(float seconds) {
    // Rounds to whole frames: 0.05 seconds are 3 frames, where cutting off could give 2.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME)));
}

bool TestWorld::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked first, so one that already holds costs no frame.
    for (const double end = time.realNow + seconds; !done(); Tick(FRAME))
        if (time.realNow >= end) return false;
    return true;
}

engine::GameObject& TestWorld::Build(std::string xml, engine::GameObject* parent) {
    // The counter gives each template its own path, Built0, then Built1.
    const std::string path = "Built" + std::to_string(built++);
    resources.AddText(path + ".xml", std::move(xml));
    return Instantiate(path, parent);
}

}  // namespace support
