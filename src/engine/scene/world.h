#pragma once

#include <array>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/resources/parameters.h"
#include "engine/resources/resources.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_index.h"
#include "engine/scene/phase_list.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/services.h"
#include "engine/tasks/scheduler.h"

namespace engine {

struct Blueprint;

/// Everything that one run of a game is: its objects, its clock and what was handed in. The same seed, inputs and
/// frame lengths give the same run.
class World : public Services {
public:
    explicit World(uint64_t seed = 0, Resources resources = Resources());
    ~World();

    Resources resources;
    ComponentRegistry components;
    Layers layers;
    Time time;
    Random random;
    Input input;
    /// In pixels.
    Vec2 screenSize{1080, 1920};
    EventBus events;
    Scheduler tasks{*this};
    Tweener tweens{*this};
    SceneLoader scenes{*this};

    /// Hears of every exception that leaves a hook, task or handler. It logs unless replaced.
    std::function<void(const std::string&)> onError;

    /// Runs one frame that took `realSeconds`. It does not draw.
    void Tick(float realSeconds);

    /// An empty, active object on its parent's layer.
    GameObject& Create(std::string name, GameObject* parent = nullptr);

    /// Builds the template at `path` and runs its creation hooks. The root is named after the file unless it says.
    GameObject& Instantiate(std::string_view path, GameObject* parent = nullptr, const Parameters& arguments = {});
    /// The same, standing at a place in the world before any hook runs.
    GameObject& Instantiate(std::string_view path, Vec3 position, Quat rotation = NO_ROTATION,
                            GameObject* parent = nullptr);
    /// The same, with `prepare` called on the filled objects before any hook runs. It may switch the root off.
    GameObject& InstantiateWith(std::string_view path, GameObject* parent,
                                const std::function<void(GameObject&)>& prepare);

    /// Read once and kept.
    const Blueprint& GetBlueprint(std::string_view path, const Parameters& arguments = {});

    const std::vector<GameObject*>& Roots() const { return roots; }
    size_t ObjectCount() const { return objects.size(); }

    // Searches see active objects only, and of several answer the oldest first.
    GameObject* Find(std::string_view name) const { return names.First(name); }
    GameObject* FindWithTag(std::string_view tag) const { return tags.First(tag); }
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const { return tags.All(tag); }

    /// Walks the whole tree: for set-up, not for every frame.
    template <class T>
    T* FindComponent() const {
        for (const GameObject* root : roots)
            for (T* component : root->GetAllInChildren<T>())
                if (component->Object().IsActive()) return component;
        return nullptr;
    }

    /// Calls game code: an exception is reported, not passed on.
    template <class Work>
    void Guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            onError(error.what());
        }
    }

private:
    friend class Builder;
    friend class Component;
    friend class GameObject;
    friend class SceneLoader;

    GameObject& CreateAsleep(std::string name, GameObject* parent);
    void AdvanceTime(float realSeconds);
    void StepPhysics();
    void Run(Phase phase, void (Component::*hook)());
    void RunSystems(void (System::*hook)());
    void DestroyScene();
    void DestroyDoomed();
    void Free(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Ref<GameObject>> doomed;
    ObjectIndex names = ObjectIndex::ByName();
    ObjectIndex tags = ObjectIndex::ByTag();
    std::array<PhaseList, 4> phaseLists{PhaseList(Phase::Start), PhaseList(Phase::Update), PhaseList(Phase::LateUpdate),
                                        PhaseList(Phase::PhysicsStep)};
    uint64_t lastId = 0;
};

}  // namespace engine
