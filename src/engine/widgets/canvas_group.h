#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// Fades or locks its object and everything in it as one.
class CanvasGroup final : public Widget {
public:
    void Describe(Fields& fields) override;
    void PassDown(Inheritance& inheritance) const override;

    float alpha = 1;
    /// When false, touches still stop here but nothing answers them.
    bool interactable = true;
    /// When false, touches pass through to what lies behind.
    bool blocksTouches = true;

    Tween FadeTo(float target, float seconds);
};

}  // namespace engine
