#pragma once

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

/// A component with an initialisation that runs once, when it is first needed.
class BehaviourWithInit : public Component {
public:
    void InitIfNeeded() {
        if (isInitialized) return;
        Init();
        isInitialized = true;
    }

protected:
    virtual void Init() {}

private:
    bool isInitialized = false;
};

/// A service that a scene places once and that then lasts as long as the world. Later copies destroy themselves
/// without being initialised, started or updated.
template <class T>
class SingletonBehaviour : public BehaviourWithInit {
public:
    /// Initialised, or being initialised further up the stack. Null while no active object has a `T`.
    static T* Instance(World& world) {
        Ref<T>& instance = world.GetOrEmplace<Slot>().instance;
        if (instance) return instance;
        instance = world.FindComponent<T>();
        if (instance)
            instance->InitIfNeeded();
        else
            LogInfo(TypeName(typeid(T)) + " is nothing");
        return instance;
    }

    static T* Instance(const Component& asker) { return Instance(asker.GetWorld()); }

    void OnCreate() override {
        // An Init that throws must not cost the service its place.
        Object().KeepAcrossScenes();
        if (Instance(*this) == this) return;
        Object().SetActive(false);
        Object().Destroy();
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

}  // namespace engine
