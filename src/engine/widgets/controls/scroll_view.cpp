/*
 * Turns drags, wheel turns and leftover speed into an offset, and writes it to the content's
 * anchored position through Place(). While a drag lasts, OnDrag() places the content and
 * OnLateUpdate() only measures its speed; afterwards Glide() carries that speed on and draws any
 * overrun back. The offset is not stored: Offset() reads it from the content each time.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// From an offset to the content's position and back: the content moves left and up.
const Vec2 CONTENT_DIRECTION{-1, 1};

constexpr float DRAG_THRESHOLD = 20;
constexpr float WHEEL_STEP = 140;
constexpr float LONGEST_OVERPULL = 220;
constexpr float RESTING_SPEED = 12;
// Rates at which things die away, per second.
constexpr float SPEED_SMOOTHING = 25;
constexpr float FRICTION = 2.8f;
constexpr float OVERRUN_FRICTION = 28;
constexpr float SPRING = 14;

/// The further the content is pulled past its end, the less it follows.
Vec2 Resisted(Vec2 pull) {
    // A pull of 220 units shows as about 73 (220 * 220 / 660), and however long the pull, the
    // result stays below 220. The divisor is positive, so the sign survives.
    return pull * LONGEST_OVERPULL / (glm::abs(pull) + 2 * LONGEST_OVERPULL);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    BIND(fields, content);
    FIELDS(fields, horizontal, vertical);
}

void ScrollView::OnLateUpdate() {
    const float seconds = GetWorld().time.realDelta;
    // The speed is a change of offset divided by `seconds`, so a frame in which no time passes is
    // left out.
    if (!content || seconds <= 0) return;
    if (dragging)
        velocity = glm::mix(velocity, (Offset() - lastOffset) / seconds, Damping(SPEED_SMOOTHING, seconds));
    else if (velocity != Vec2(0) || Offset() != Vec2(0))
        Glide(seconds);
    lastOffset = Offset();
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::Glide(float seconds) {
    Vec2 offset = Offset() + velocity * seconds;
    const Vec2 inRange = glm::clamp(offset, Vec2(0), Range());
    for (const int axis : {0, 1}) {
        const float overrun = std::clamp(offset[axis] - inRange[axis], -LONGEST_OVERPULL, LONGEST_OVERPULL);
        // Beyond an end the speed dies ten times as fast, so a flick does not carry the content
        // far out before the spring wins.
        velocity[axis] *= 1 - Damping(overrun == 0 ? FRICTION : OVERRUN_FRICTION, seconds);
        if (std::abs(velocity[axis]) < RESTING_SPEED) velocity[axis] = 0;
        // The step is a share of the overrun plus a fixed 0.2, for a share alone would shrink
        // along with the overrun and take ever longer to finish.
        offset[axis] = inRange[axis] + Approach(overrun, 0, std::abs(overrun) * Damping(SPRING, seconds) + 0.2f);
    }
    Place(offset);
}

bool ScrollView::OnWheel(float notches) {
    if (Range() == Vec2(0)) return false;
    // A positive turn lowers the offset, back towards the start. SetOffset() clamps, so the wheel
    // cannot pull past an end.
    SetOffset(Offset() - (vertical ? Vec2(0, 1) : Vec2(1, 0)) * notches * WHEEL_STEP);
    return true;
}

bool ScrollView::TakesDrag(Vec2 travel) {
    const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
    // A locked axis has a range of 0, so a sideways drag over a vertical view is refused and a
    // receiver further out can take it.
    return !dragging && std::abs(travel[axis]) >= DRAG_THRESHOLD && Range()[axis] > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    // This is where the finger was before this event, so the movement that began the drag still
    // counts in OnDrag().
    grabPoint = GetRect().ScreenToLocal(event.position - event.delta);
    grabOffset = lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Measured from the grab and not from the last event, so that the resistance is applied once
    // to the whole pull and does not build up.
    const Vec2 wanted = grabOffset + (GetRect().ScreenToLocal(event.position) - grabPoint) * CONTENT_DIRECTION;
    const Vec2 inRange = glm::clamp(wanted, Vec2(0), Range());
    Place(inRange + Resisted(wanted - inRange));
}

Vec2 ScrollView::Offset() const {
    return content->AnchoredPosition() * CONTENT_DIRECTION * Axes();
}

void ScrollView::SetOffset(Vec2 offset) {
    velocity = Vec2(0);
    Place(glm::clamp(offset, Vec2(0), Range()));
}

Vec2 ScrollView::Range() const {
    return glm::max(content->Size() - GetRect().Size(), 0.0f) * Axes();
}

void ScrollView::ScrollIntoView(GameObject& target) {
    const Rect onScreen = RectTransform::Of(target).ScreenRect();
    const auto [view, toScreen] = GetRect().Locate();
    // A target that reaches 30 units below the view gives a shift of 30 and raises the vertical
    // offset by 30. One that lies inside gives zero on both sides.
    const Vec2 shortOfMin = glm::max(view.min - toScreen.Inverse(onScreen.min), 0.0f);
    const Vec2 pastMax = glm::max(toScreen.Inverse(onScreen.max) - view.max, 0.0f);
    // Something larger than the view sticks out at both ends; half the difference centres it.
    const Vec2 shift = (shortOfMin - pastMax) / (1.0f + glm::sign(shortOfMin * pastMax));
    SetOffset(Offset() + shift * CONTENT_DIRECTION);
}

void ScrollView::Place(Vec2 offset) {
    // The axes serve as weights of 0 or 1: a locked axis keeps the position it has.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), offset * CONTENT_DIRECTION, Axes()));
}

}  // namespace engine
