#pragma once

#include "engine/widgets/layout/edges.h"
#include "engine/widgets/widget.h"

namespace engine {

struct View;

enum class CanvasSpace {
    /// Over everything the cameras draw: 1080 units wide and at least 1920 high, in the middle of the window.
    Screen,
    /// Lies in the world as its object does, one unit of the canvas to one of the object.
    World,
    /// Follows its object's place in the world, but upright and in the units of a screen canvas.
    Pinned,
};

/// The root of a tree of widgets. Objects in it that hold no widgets are drawn as 3D, in their turn and in canvas
/// units. Only screen canvases take touches.
class Canvas final : public Widget {
public:
    static inline const Vec2 REFERENCE_SIZE{1080, 1920};

    /// Pixels to the unit of a screen canvas.
    static float ScaleFactorFor(Vec2 screenSize);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsRoot() const override { return true; }

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher ones are drawn later. Of equal screen canvases the one shown last is on top.
    int sortingOrder = 0;
    /// A pinned canvas comes no nearer than this to the top of the safe area. At 0 it may leave the screen.
    float headroom = 0;
    /// A pinned canvas that keeps clear moves the least it must to lie inside the safe area and off every widget
    /// marked KeepClear, all of it together. It still leaves the screen with the place it follows, unless it has
    /// headroom: then it stays in view wherever that place is.
    bool keepsClear = false;

    float ScaleFactor() const;
    /// How far notches and system bars reach into a screen canvas, in its units.
    Edges UnsafeEdges() const;

    RectTransform::Location Locate() const;
    /// For a canvas in the world, within the view's viewport. Nothing when it is behind the eye.
    std::optional<RectTransform::Location> Project(const View& view) const;
};

}  // namespace engine
