#pragma once

#include "engine/widgets/controls/control.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// A switch. Its knob slides over and its mark fades in real time, so it moves while the game is paused.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetIsOnWithoutNotify(isOn); }
    void OnUpdate() override;

    bool IsOn() const { return isOn; }
    /// As a tap would: it slides, and the listeners hear of a change.
    void SetIsOn(bool value);
    /// Stands in the new pose at once, and nobody hears of it.
    void SetIsOnWithoutNotify(bool value);

    Listeners<bool> onValueChanged;

private:
    void Activate() override { SetIsOn(!isOn); }
    void Pose(float value);

    bool isOn = false;
    /// Stands `travel` to the left of its anchor when off and as far to the right when on.
    Ref<GameObject> knob;
    float travel = 40;
    /// Seen only when on.
    Ref<Graphic> mark;
    float pose = 0;
};

}  // namespace engine
