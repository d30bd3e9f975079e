/*
 * Lets a test read which hooks the engine called, on which objects and in what order. A probe
 * appends each hook with its object's name to the one trace its world holds, so the entries of all
 * probes there form a single sequence.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "support/test_world.h"

namespace engine {

/// The hooks that probes have seen, such as "create:A enable:A".
struct Trace {
    std::string text;

    // Empties the text as it returns it, so the next call gives just what happened since.
    std::string Take() { return std::exchange(text, {}); }
};

class Probe : public Component {
public:
    int number = 0;
    Ref<GameObject> target;
    // Set from code, as it is not among the described fields. It runs after the update has been
    // noted.
    std::function<void()> whenUpdated;

    void Describe(Fields& fields) override { FIELDS(fields, number, target); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void OnUpdate() override {
        Note("update");
        if (whenUpdated) whenUpdated();
    }

private:
    void Note(const std::string& hook) const {
        std::string& text = GetWorld().Get<Trace>().text;
        text += (text.empty() ? "" : " ") + hook + ":" + Object().Name();
    }
};

struct ProbedWorld : support::TestWorld {
    // Templates can name a probe only once its type is registered here.
    ProbedWorld() { components.Add<Probe>(); }

    Trace& trace = Emplace<Trace>();
};

}  // namespace engine
