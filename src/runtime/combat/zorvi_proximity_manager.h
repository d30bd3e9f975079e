#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Marks an object that a ZorviProximityManager may switch off. Its health bar and outline go and come with it.
class ZorviProximityManaged : public Component {
public:
    float EnableDistance = 35;
    float DisableDistance = 45;
    bool DisabledByManager = false;

    void Describe(Fields& fields) override;
};

/// Switches objects off while they are far from the hero, and on again when the hero comes near. One that something
/// else has switched off is left alone.
class ZorviProximityManager : public Component {
public:
    bool AutomaticallySetPlayerAsTarget = true;
    Ref<GameObject> ZorviProximityTarget;
    /// Without a target, everything is switched off.
    bool RequireZorviProximityTarget = true;
    /// Takes on those that are in the scene when it starts.
    bool AutomaticallyGrabControlledObjects = true;
    /// The destroyed leave it by the next frame.
    std::vector<Ref<ZorviProximityManaged>> ControlledObjects;
    /// Seconds between two looks at the distances.
    float EvaluationFrequency = 0.5f;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void AddControlledObject(ZorviProximityManaged& managed);

private:
    void SetPlayerAsTarget();
    void EvaluateDistance();

    double lastEvaluationAt = 0;
};

}  // namespace zorvi
