#pragma once

#include <vector>

#include "framework/ai/ai_node.h"

namespace framework {

/// Steers the character above it. Each child object is a state, made of the actions and decisions on it; the first is
/// where the brain begins, and begins again after death or being switched off. Of a state's decisions, the first that
/// leads somewhere counts. Actions on the brain's own object run in every state.
class Brain : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Forget(); }

    /// Empty while it is not thinking.
    std::string_view StateName() const { return current ? current->object->Name() : std::string_view(); }
    Character* Target() const { return memory.target; }

private:
    struct State {
        GameObject* object;
        std::vector<AINode*> nodes;
        std::vector<AIAction*> actions;
        std::vector<AIDecision*> decisions;
    };

    State Gather(GameObject& object);
    const State* NextState() const;
    void ChangeState(const State* next);
    void Forget();

    AIMemory memory;
    std::vector<AIAction*> constantActions;
    std::vector<State> states;
    const State* current = nullptr;
};

}  // namespace framework
