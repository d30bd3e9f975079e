/*
 * Works out widget rectangles from anchors, pivot, size and layout slots, and reads them from XML.
 * Locate() climbs to the canvas or the outermost widget and comes back down. At each level the
 * parent's layout hands out slots before LocateIn() turns the room into a rectangle around the
 * pivot and a matrix to the screen.
 */
#include "engine/widgets/rect_transform.h"

#include <limits>

#include "engine/scene/fields.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/edges.h"

namespace engine {
namespace {

/// A number, or "fill" for all there is.
struct Length {
    // Empty means "fill".
    std::optional<float> fixed;
};

bool Parse(std::string_view text, Length& length) {
    length = {};
    // Qualified, because the Parse() declared here hides the one that reads numbers.
    return text == "fill" || engine::Parse(text, length.fixed);
}

/// A rectangle the way XML writes it.
struct Description {
    Spot anchor;
    std::optional<Spot> pivot;
    Length width, height;
    Edges margin;
    Vec2 at{0};
    Vec4 area{0, 0, 1, 1};

    void Read(Fields& fields) {
        std::vector<Length> size;
        FIELDS(fields, size);
        if (size.size() > 2) fields.Node().Fail("a size is a width and a height");
        // A single value serves as both width and height. It is read first, so that `width` and
        // `height` can override it.
        if (!size.empty()) width = size.front(), height = size.back();
        FIELDS(fields, anchor, pivot, width, height, margin, at, area);
    }

    /// Returns the anchored position along that axis.
    float Apply(RectTransform& rect, int axis) const {
        const std::optional<float> fixed = (axis == 0 ? width : height).fixed;
        const float low = margin.Low()[axis], high = margin.High()[axis], spot = anchor.share[axis];
        const float pinned = glm::mix(area[axis], area[axis + 2], spot);
        rect.anchorMin[axis] = fixed ? pinned : area[axis];
        rect.anchorMax[axis] = fixed ? pinned : area[axis + 2];
        rect.pivot[axis] = pivot.value_or(anchor).share[axis];
        // Filling a room of 200 with margins 10 and 30 and pivot 0.5 gives a sizeDelta of -40 and
        // a position of -10: 160 wide, from 10 to 170. A fixed length has both anchors at one
        // point and takes its margin from the side it is anchored to.
        rect.sizeDelta[axis] = fixed.value_or(-low - high);
        return at[axis] + glm::mix(low, -high, fixed ? spot : rect.pivot[axis]);
    }
};

bool HoldsWidgets(const GameObject& object) {
    // An object with a rectangle settles the question without a look below it; a plain one counts
    // when a branch under it does.
    if (object.Get<RectTransform>()) return !object.Get<Canvas>();
    return std::ranges::any_of(object.Children(), [](const GameObject* child) { return HoldsWidgets(*child); });
}

Affine FlatMatrix(const Transform& transform, Vec2 anchorPoint) {
    const Quat rotation = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    const Vec2 origin = anchorPoint + Vec2(transform.LocalPosition());
    if (rotation == NO_ROTATION) return {{scale.x, 0}, {0, scale.y}, origin};
    // Only x and y of the turned axes are kept, so a turn of 60 degrees about the upright axis
    // halves the width.
    return {rotation * RIGHT * scale.x, rotation * UP * scale.y, origin};
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* own = object.Get<RectTransform>();
    return own ? *own : object.Add<RectTransform>();
}

RectTransform* RectTransform::OfMember(GameObject& child) {
    if (!child.IsActiveSelf() || child.IsDoomed()) return nullptr;
    RectTransform* own = child.Get<RectTransform>();
    // A plain object that groups widgets is given a rectangle here, so this call can change the
    // tree.
    if (!own) return HoldsWidgets(child) ? &Of(child) : nullptr;
    return std::ranges::any_of(own->Parts(), &Widget::IsRoot) ? nullptr : own;
}

void RectTransform::Describe(Fields& fields) {
    Description description;
    description.Read(fields);
    FIELDS(fields, ignoreLayout);
    // Added to the position the object already has. Apply() also writes the anchors, pivot and
    // sizeDelta of its axis.
    SetAnchoredPosition(AnchoredPosition() + Vec2(description.Apply(*this, 0), description.Apply(*this, 1)));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
}

void RectTransform::Pin(Vec2 size, Vec2 anchor) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
}

void RectTransform::SetOffsets(Vec2 low, Vec2 high) {
    sizeDelta = high - low;
    // The inverse of OffsetMin(): offsets 10 and -30 with pivot 0.5 give a sizeDelta of -40 and a
    // position of -10.
    SetAnchoredPosition(low + sizeDelta * pivot);
}

Rect RectTransform::ScreenRect() {
    const auto [rect, toScreen] = Locate();
    return toScreen.Bounds(rect);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    const Affine toScreen = Locate().toScreen;
    // A flat matrix has no inverse, so the answer is a point far outside the widget.
    return toScreen.IsFlat() ? Vec2(std::numeric_limits<float>::max()) : toScreen.Inverse(screenPoint);
}

RectTransform::Location RectTransform::Locate() {
    if (auto* canvas = Object().Get<Canvas>()) return canvas->Locate();
    GameObject* parent = Object().Parent();
    if (!parent || !parent->GetInParents<RectTransform>()) return LocateIn({});

    RectTransform& above = Of(*parent);
    const Location location = above.Locate();
    // Must come before LocateIn(), which reads the slot that the layout sets here.
    above.ArrangeChildren(location.rect);
    return LocateIn(location);
}

RectTransform::Location RectTransform::LocateIn(const Location& parent) {
    const Rect room = slot.value_or(parent.rect);
    const Vec2 size = SizeIn(room.Size());
    // The pivot's share between the anchors: with anchors 0 and 1 and pivot 0.5, a room from 0 to
    // 200 gives 100. The local position is added to this.
    const Vec2 anchorPoint = glm::mix(room.min, room.max, glm::mix(anchorMin, anchorMax, pivot));
    return {{-size * pivot, size * (1.0f - pivot)}, parent.toScreen * FlatMatrix(GetTransform(), anchorPoint)};
}

void RectTransform::ArrangeChildren(const Rect& rect) {
    // Cleared first, so that a layout since disabled, or one that skips a child, leaves no old
    // slot behind.
    for (GameObject* child : Object().Children())
        if (auto* below = child->Get<RectTransform>()) below->slot.reset();
    for (Widget* part : Parts())
        if (part->IsEnabled()) part->Arrange(rect);
}

Vec2 RectTransform::SizeIn(Vec2 room) {
    Vec2 size = room * (anchorMax - anchorMin) + sizeDelta;
    // A fitted axis replaces what the anchors gave. ContentLength() gets the size so far, so a
    // height can depend on the width.
    for (Widget* part : Parts())
        if (part->IsEnabled() && part->FittedAxis()) size[*part->FittedAxis()] = part->ContentLength(size);
    return size;
}

bool RectTransform::Stretches(int axis) {
    const auto fits = [axis](const Widget* part) { return part->IsEnabled() && part->FittedAxis() == axis; };
    return anchorMin[axis] != anchorMax[axis] && std::ranges::none_of(Parts(), fits);
}

const std::vector<Widget*>& RectTransform::Parts() {
    // Collects the list again when the number of components differs from the last call;
    // std::exchange notes the new number in the same step.
    if (std::exchange(componentsSeen, Object().Components().size()) != Object().Components().size())
        parts = Object().GetAll<Widget>();
    return parts;
}

}  // namespace engine
