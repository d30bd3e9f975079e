#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "framework/ai/ai_memory.h"

namespace framework {

/// A part of a Brain's state.
class AINode : public Component {
public:
    /// Called once by the brain, when it starts: after whoever made the character has set it up.
    void Join(AIMemory& brainMemory) {
        memory = &brainMemory;
        Initialization();
    }

    virtual void OnEnterState() {}
    virtual void OnExitState() {}

protected:
    virtual void Initialization() {}

    /// A component that the character must have.
    template <class T>
    T* Need() const {
        return &memory->self->Object().Require<T>();
    }

    AIMemory* memory = nullptr;
};

class AIAction : public AINode {
public:
    /// Every frame while its state is active.
    virtual void PerformAction() = 0;
};

class AIDecision : public AINode {
public:
    /// The states that a yes and a no lead to; empty for staying.
    Ref<GameObject> then, otherwise;

    void Describe(Fields& fields) override { FIELDS(fields, then, otherwise); }

    /// Every frame, after the state's actions.
    virtual bool Decide() = 0;
};

}  // namespace framework
