#pragma once

#include "engine/resources/resources.h"

namespace engine {

/// Keeps what is made from resources for as long as one scene lasts: the bulky things, such as templates and models,
/// of which the next scene needs others. Objects that are kept across scenes must not hold on to any of it.
class SceneShelf {
public:
    static SceneShelf& Of(Resources& resources) {
        return *resources.Cached<std::unique_ptr<SceneShelf>>("", [] { return std::make_unique<SceneShelf>(); });
    }

    /// The one `Value` kept under `key`, which `make` gives the first time.
    template <class Value, class Make>
    Value& Get(std::string_view key, Make&& make) {
        auto& values = current[typeid(Value)];
        auto found = values.find(key);
        if (found == values.end()) {
            std::shared_ptr<Value> made(new Value(make()));
            found = values.emplace(key, std::move(made)).first;
        }
        return *static_cast<Value*>(found->second.get());
    }

    /// Starts afresh. What was kept so far stays alive, for the scene that still uses it, until DropRetired().
    void Retire() { retired.push_back(std::exchange(current, {})); }
    void DropRetired() { retired.clear(); }

private:
    using Contents = std::map<std::type_index, StringMap<std::shared_ptr<void>>>;

    Contents current;
    std::vector<Contents> retired;
};

}  // namespace engine
