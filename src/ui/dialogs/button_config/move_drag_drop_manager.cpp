#include "ui/dialogs/button_config/move_drag_drop_manager.h"

#include "engine/widgets/canvas.h"

namespace zorvi {
namespace {

/// The image's middle stays this share of its unscaled size inside the parent.
constexpr float EDGE_MARGIN = 0.15f;

}  // namespace

void MoveDragDropManager::OnPointerDown(const PointerEvent&) {
    firstObjectPos = GetRect().AnchoredPosition();
    onPress();
}

void MoveDragDropManager::OnDrag(const PointerEvent& event) {
    const Vec2 travel = (event.position - event.pressPosition) / Object().GetInParents<Canvas>()->ScaleFactor();
    const Vec2 reach = RectTransform::Of(*Object().Parent()).Size() / 2.0f - GetRect().Size() * EDGE_MARGIN;
    GetRect().SetAnchoredPosition(glm::clamp(firstObjectPos + travel, -reach, reach));
}

}  // namespace zorvi
