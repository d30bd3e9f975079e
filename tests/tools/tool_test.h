#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/playtest/player.h"

namespace zorvi {

/// A tool's scene, in a whole game with an empty store.
class ToolTest : public testing::Test {
protected:
    /// Starts the program on that scene, with the store as the last run left it.
    void Open(std::string scene) {
        session.Kill();
        session.options.scene = std::move(scene);
        session.RunFrame();
    }

    /// The same for a scene of the test's own.
    void OpenXml(std::string xml) {
        Open("ShieldCircle");
        GetWorld().resources.AddText("Scenes/Sample.xml", std::move(xml));
        GetWorld().scenes.Load("Sample");
        session.Run(0.05f);
    }

    World& GetWorld() { return session.GetWorld(); }
    KeyValueStore& Store() { return GetWorld().Get<KeyValueStore>(); }
    bool IsShown(std::string_view name) { return GetWorld().Find(name) != nullptr; }

    GameObject& Object(std::string_view name) {
        if (GameObject* object = GetWorld().Find(name)) return *object;
        throw playtest::Failure(std::string(name) + " is not shown");
    }

    /// The names of the active children of an object.
    std::vector<std::string> ShownIn(std::string_view parent) {
        std::vector<std::string> names;
        for (const GameObject* child : Object(parent).Children())
            if (child->IsActive()) names.push_back(child->Name());
        return names;
    }

    float TimeScaleWhileHolding(Key key) {
        GetWorld().input.SetKey(key, true);
        session.RunFrame();
        const float scale = GetWorld().time.scale;
        GetWorld().input.SetKey(key, false);
        session.RunFrame();
        return scale;
    }

    playtest::Session session{{.size = {135, 240}}};
    playtest::Player player{session};
};

MATCHER_P(IsNear, expected, "") {
    *result_listener << "it is at " << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace zorvi
