#pragma once

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/rect_transform.h"
#include "foundation/prelude.h"

namespace zorvi {

/// While this widget shows, the camera draws inside it and not on the whole screen.
class Viewfinder : public Component {
public:
    void Describe(Fields& fields) override { BIND(fields, mainCamera); }

    void OnLateUpdate() override {
        const Rect rect = RectTransform::Of(Object()).ScreenRect();
        const Vec2 screen = GetWorld().screenSize;
        mainCamera->viewport = {rect.min / screen, rect.Size() / screen};
    }

    void OnDisable() override {
        if (mainCamera) mainCamera->viewport = {0, 0, 1, 1};
    }

private:
    Ref<Camera> mainCamera;
};

}  // namespace zorvi
