#pragma once

#include "engine/scene/world.h"
#include "engine/widgets/widgets.h"

namespace engine {

/// Marks a widget of a screen canvas that pinned canvases which keep clear (`Canvas::keepsClear`) stay off while it
/// is shown: what it paints, or its rectangle when it paints nothing itself.
class KeepClear final : public Component {
public:
    void OnEnable() override { GetWorld().Get<Widgets>().KeepClearOf(Object()); }
    void OnDisable() override { GetWorld().Get<Widgets>().StopKeepingClearOf(Object()); }
};

}  // namespace engine
