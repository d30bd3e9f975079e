/*
 * A receiver takes touches over its whole rectangle, unless an enabled graphic with
 * `blocksTouches` set shares its object and answers for itself.
 */
#include "engine/widgets/controls/pointer_receiver.h"

#include "engine/widgets/graphic.h"

namespace engine {

bool PointerReceiver::StopsTouch(const Rect&, Vec2) const {
    const auto* graphic = Object().Get<Graphic>();
    return !graphic || !graphic->IsEnabled() || !graphic->blocksTouches;
}

}  // namespace engine
