#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace framework {

/// An object that is switched off, not destroyed, when it is spent, so that it can be used again.
class Poolable : public Component {
public:
    /// Seconds from each activation to the end; 0 is for ever.
    float lifetime = 0;
    /// For an object that no pool waits for.
    bool destroyWhenSpent = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Called by whoever took it from the pool, once it is placed and active.
    virtual void OnSpawnComplete() {}
    virtual void End();

private:
    Task Expire();
};

}  // namespace framework
