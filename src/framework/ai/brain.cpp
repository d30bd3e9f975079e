/*
 * Runs a state machine whose states are gathered once from the child objects. Each frame the
 * constant actions run first, then the memory is refreshed, the current state acts, and its
 * decisions may choose the next state, whose actions first run in the following frame.
 */
#include "framework/ai/brain.h"

namespace framework {

void Brain::OnStart() {
    // Must come before Gather, which joins the nodes: their Initialization may look up components
    // through memory.self.
    memory.self = Object().GetInParents<Character>();
    constantActions = Gather(Object()).actions;
    for (GameObject* child : Object().Children()) states.push_back(Gather(*child));
}

Brain::State Brain::Gather(GameObject& object) {
    State state{&object, object.GetAll<AINode>(), object.GetAll<AIAction>(), object.GetAll<AIDecision>()};
    for (AINode* node : state.nodes) node->Join(memory);
    return state;
}

void Brain::OnUpdate() {
    if (memory.self->Condition() == ConditionState::Dead) return Forget();
    if (DeltaTime() <= 0) return;
    for (AIAction* action : constantActions) action->PerformAction();
    // A character that cannot act keeps its state, and its time in that state stands still, but
    // the constant actions have already run.
    if (!memory.self->CanAct()) return;

    // Throws std::out_of_range if the brain has no child objects.
    if (!current) ChangeState(&states.at(0));
    memory.secondsInState += DeltaTime();
    memory.Watch(DeltaTime());
    for (AIAction* action : current->actions) action->PerformAction();
    if (const State* next = NextState()) ChangeState(next);
}

const Brain::State* Brain::NextState() const {
    // Decisions after the first that leads somewhere are not asked in this frame, so their timers
    // do not advance either.
    for (AIDecision* decision : current->decisions) {
        const GameObject* goal = decision->Decide() ? decision->then : decision->otherwise;
        if (!goal) continue;
        const auto found = std::ranges::find(states, goal, &State::object);
        if (found == states.end()) throw std::logic_error(goal->Path() + " is not a state of its brain");
        return &*found;
    }
    return nullptr;
}

void Brain::ChangeState(const State* next) {
    if (current)
        for (AINode* node : current->nodes) node->OnExitState();
    // Points into the states vector, which must not change once the brain has started. The old
    // nodes exit before this, and the clock is reset before the new ones enter.
    current = next;
    memory.secondsInState = 0;
    if (current)
        for (AINode* node : current->nodes) node->OnEnterState();
}

void Brain::Forget() {
    // Leaves the state first, so that the nodes' OnExitState can still read the target.
    ChangeState(nullptr);
    memory.target = nullptr;
}

}  // namespace framework
