/*
 * Every effect is created once at the start, and it is the camera that travels between them. The
 * lists of paths and of objects share one index, so they must keep the same order. Select moves
 * that index and restarts Replay, which reads it on each round.
 */
#include "tools/viewers/select_effect.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace zorvi {
namespace {

constexpr float REPLAY_SECONDS = 2.5f;

}  // namespace

void SelectEffect::Describe(Fields& fields) {
    ToolBehaviour::Describe(fields);
    FIELDS(fields, cameraPos, cameraQuaternion);
    BIND(fields, targetCamera, particleSystemPlace);
    fields.Children("Effect",
                    [this](const XmlNode& effect) { particleSystemArray.push_back(effect.Require("prefab")); });
}

void SelectEffect::OnStart() {
    targetCamera->transform.SetLocalRotation(cameraQuaternion);
    for (float x = 0; const std::string& path : particleSystemArray) {
        GameObject& effect = GetWorld().Instantiate(path, particleSystemPlace);
        // The exchange yields the old `x` and then advances it, which places the effects at 0, 10,
        // 20 and so on.
        effect.transform.SetLocal({std::exchange(x, x + INTERVAL), 0, 0}, NO_ROTATION, effect.transform.LocalScale());
        particleSystemList.emplace_back(effect);
    }
    Select(0);
}

void SelectEffect::OnUpdate() {
    SlowWhileHeld(Key::Digit1, 0.3f);
    if (const int step = ArrowStep()) Select(particleIndex + step);
}

void SelectEffect::Select(int index) {
    particleIndex = TurnOver(index, particleSystemList.size());
    targetCamera->transform.SetLocalPosition(particleSystemList[particleIndex]->transform.LocalPosition() + cameraPos);
    const std::string& path = particleSystemArray[particleIndex];
    // Keeps what follows the last slash or equals sign: "a/b/Fire" gives "Fire". With neither,
    // npos + 1 wraps to 0 and the whole path is shown.
    Announce(path.substr(path.find_last_of("/=") + 1), particleIndex, particleSystemList.size());
    // Without this, the earlier loop would go on beside the new one and restart the effect out of
    // step.
    StopAllTasks();
    StartTask(Replay());
}

Task SelectEffect::Replay() {
    while (true) {
        // Switched off first, so that ShowOnly turns it on afresh and it plays from the beginning.
        particleSystemList[particleIndex]->SetActive(false);
        ShowOnly(particleSystemList, particleIndex);
        co_await Seconds(REPLAY_SECONDS);
    }
}

}  // namespace zorvi
