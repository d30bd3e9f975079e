#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

/// Changes the scene, "Scenes/NAME". The change comes at the start of a frame, and ends every object that is not
/// kept across scenes.
class SceneLoader {
public:
    /// Where the progress stands once everything is read and only the activation is left.
    static constexpr float READY = 0.9f;

    explicit SceneLoader(World& world) : world(world) {}

    const std::string& Current() const { return current; }

    /// At the next frame. A later request replaces an earlier one.
    void Load(std::string name);

    /// Reads the scene, and the templates in the folders its `preload` names, a few each frame. It then waits at
    /// READY for AllowActivation().
    void LoadInBackground(std::string name);
    void AllowActivation();

    bool IsLoading() const { return request.has_value(); }
    float Progress() const;

    void Advance();

private:
    struct Request {
        std::string name;
        bool held = false;
        std::vector<std::string> paths;
        size_t read = 0;
    };

    void Activate();

    World& world;
    std::string current;
    std::optional<Request> request;
};

}  // namespace engine
