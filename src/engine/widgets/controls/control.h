#pragma once

#include <string>

#include "engine/widgets/controls/pointer_receiver.h"
#include "engine/widgets/listeners.h"

namespace engine {

/// A widget that the player operates. With everything in it, it dips while pressed and dims while not interactable.
class Control : public PointerReceiver {
public:
    void Describe(Fields& fields) override;
    void OnDisable() override { fingersDown = 0; }
    void PassDown(Inheritance& inheritance) const override;
    bool IsInteractable() const override { return interactable; }
    void OnPointerDown(const PointerEvent&) override { ++fingersDown; }
    void OnPointerUp(const PointerEvent&) override { fingersDown = std::max(fingersDown - 1, 0); }
    void OnClick(const PointerEvent&) final;

    bool IsPressed() const { return interactable && fingersDown > 0; }

    bool interactable = true;
    float pressedScale = 0.95f;
    float pressedBrightness = 0.8f;
    float disabledBrightness = 0.55f;
    /// Handed to Widgets::playSound at a click, unless empty.
    std::string sound;

protected:
    /// A click while interactable.
    virtual void Activate() {}

private:
    int fingersDown = 0;
};

}  // namespace engine
