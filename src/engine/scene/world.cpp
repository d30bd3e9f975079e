/*
 * Runs one game's objects from creation to destruction, a frame at a time. Tick moves the clock,
 * then lets systems, component hooks, tasks and tweens act in a fixed order. New objects enter
 * asleep through CreateAsleep and are activated once they are in place. Destruction is deferred:
 * doomed objects collect in a list, which DestroyDoomed empties late in the frame.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/resources/reference.h"
#include "engine/resources/scene_shelf.h"
#include "engine/scene/builder.h"

namespace engine {

World::World(uint64_t seed, Resources resources) : resources(std::move(resources)), random(seed), onError(LogError) {}

World::~World() {
    // Hooks of dying objects may create new roots, so this repeats until none is left. Services
    // end last, because those hooks may still use them.
    while (!roots.empty()) {
        for (GameObject* root : roots) root->Destroy();
        DestroyDoomed();
    }
    EndServices();
}

void World::Tick(float realSeconds) {
    AdvanceTime(realSeconds);
    Guarded([this] { scenes.Advance(); });
    RunSystems(&System::BeginFrame);
    StepPhysics();
    Run(Phase::Update, &Component::OnUpdate);
    tasks.Resume();
    // After the tasks, so a tween that a task has just started already moves in this frame.
    tweens.Advance();
    RunSystems(&System::Update);
    Run(Phase::LateUpdate, &Component::OnLateUpdate);
    DestroyDoomed();
    RunSystems(&System::LateUpdate);
    input.EndFrame();
}

GameObject& World::Create(std::string name, GameObject* parent) {
    GameObject& object = CreateAsleep(std::move(name), parent);
    object.RefreshActive();
    return object;
}

GameObject& World::Instantiate(std::string_view path, GameObject* parent, const Parameters& arguments) {
    Builder builder(*this, {&GetBlueprint(path, arguments), 1}, parent);
    builder.Wake();
    return builder.Root();
}

GameObject& World::Instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent) {
    return InstantiateWith(path, parent, [&](GameObject& object) {
        object.transform.SetPosition(position);
        object.transform.SetRotation(rotation);
    });
}

GameObject& World::InstantiateWith(std::string_view path, GameObject* parent,
                                   const std::function<void(GameObject&)>& prepare) {
    Builder builder(*this, {&GetBlueprint(path), 1}, parent);
    prepare(builder.Root());
    builder.Wake();
    return builder.Root();
}

const Blueprint& World::GetBlueprint(std::string_view path, const Parameters& arguments) {
    std::string key(path);
    // Each argument becomes part of the key, so the same path with speed=2 and with speed=3 is
    // kept as two blueprints.
    for (const auto& [name, value] : arguments) key += fmt::format("\n{}={}", name, value);
    return SceneShelf::Of(resources).Get<Blueprint>(key, [&] {
        Reference parsed(path);
        parsed.arguments.insert(arguments.begin(), arguments.end());
        return ReadBlueprint(resources, components, parsed.path, parsed.arguments);
    });
}

GameObject& World::CreateAsleep(std::string name, GameObject* parent) {
    GameObject& object = *objects.emplace_back(std::make_unique<GameObject>(*this, ++lastId));
    // Must stay equal to the object's index in `objects`, because Free finds the entry to remove
    // by it.
    object.storeSlot = objects.size() - 1;
    object.parent = parent;
    object.layer = parent ? parent->layer : 0;
    object.Siblings().push_back(&object);
    object.SetName(std::move(name));
    return object;
}

void World::AdvanceTime(float realSeconds) {
    // Game time follows the capped frame length, sinceStart the full one. At scale 0.5, a frame of
    // 0.02 s below the cap adds 0.01 s to now and to unstepped.
    time.realDelta = std::min(realSeconds, Time::LONGEST_FRAME);
    time.delta = time.realDelta * time.scale;
    time.realNow += time.realDelta;
    time.sinceStart += realSeconds;
    time.now += time.delta;
    time.unstepped += time.delta;
    ++time.frame;
}

void World::StepPhysics() {
    time.inPhysicsStep = true;
    // What is left over carries into later frames: 2.5 steps' worth of time runs two steps and
    // keeps half of one. The scale is checked every time round, so a hook that sets it to 0 stops
    // the remaining steps.
    for (; time.unstepped >= Time::STEP && time.scale > 0; time.unstepped -= Time::STEP) {
        Run(Phase::PhysicsStep, &Component::OnPhysicsStep);
        RunSystems(&System::PhysicsStep);
    }
    time.inPhysicsStep = false;
}

void World::Run(Phase phase, void (Component::*hook)()) {
    phaseLists[static_cast<size_t>(Phase::Start)].Drain(&Component::OnStart);
    phaseLists[static_cast<size_t>(phase)].Run(hook);
}

void World::RunSystems(void (System::*hook)()) {
    for (size_t index = 0; index < systems.size(); ++index) Guarded([&] { (systems[index]->*hook)(); });
}

void World::DestroyScene() {
    // A dying object's hooks may leave new ones behind, which belong to the old scene too.
    do {
        for (GameObject* root : roots)
            if (!root->kept) root->Destroy();
        DestroyDoomed();
    } while (!std::ranges::all_of(roots, &GameObject::kept));
}

// All the dying are disabled, then all are told, and only then is any freed: their hooks may still use each other.
void World::DestroyDoomed() {
    // Hooks may doom further objects. These land in the emptied list and get a round of their own.
    while (!doomed.empty()) {
        const auto dying = std::exchange(doomed, {});
        for (GameObject* object : dying)
            if (object) object->SetActive(false);
        // An object doomed together with its ancestor is reached twice here; clearing `created`
        // makes its OnDestroy run once.
        for (GameObject* object : dying)
            if (object)
                for (Component* component : object->GetAllInChildren<Component>())
                    if (std::exchange(component->created, false)) Guarded([&] { component->OnDestroy(); });
        // Sits between the hooks and the freeing, since unwinding a task may touch its owner,
        // which must still exist.
        tasks.Sweep();
        for (GameObject* object : dying) {
            if (!object) continue;
            std::erase(object->Siblings(), object);
            Free(*object);
        }
    }
}

void World::Free(GameObject& object) {
    for (GameObject* child : object.children) Free(*child);
    for (const auto& component : object.components)
        for (PhaseList& list : phaseLists) list.Remove(*component);
    names.Remove(object);
    tags.Remove(object);
    // Read only after the children are freed, since each of those removals may have moved this
    // object to another slot. The last object then fills the gap, so no other has to move.
    const size_t slot = object.storeSlot;
    objects.back()->storeSlot = slot;
    std::swap(objects[slot], objects.back());
    objects.pop_back();
}

}  // namespace engine
