#pragma once

#include "tools/common/tool_behaviour.h"

namespace zorvi {

/// Lays effects out in a row and looks at one, which it plays over and over. The arrows move along the row; holding 1
/// slows time.
class SelectEffect : public ToolBehaviour {
public:
    /// From one effect to the next.
    static constexpr float INTERVAL = 10;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Select(int index);
    Task Replay();

    Ref<GameObject> targetCamera, particleSystemPlace;
    /// Template paths, each from the `prefab` of an <Effect> element.
    std::vector<std::string> particleSystemArray;
    ObjectList particleSystemList;
    int particleIndex = 0;
    /// From the effect looked at.
    Vec3 cameraPos{0, 10, -18};
    Quat cameraQuaternion = Euler({15.366f, 0, 0});
};

}  // namespace zorvi
