/*
 * Feeds the frame's touches and wheel to the pointer router, and answers what stands where on the
 * screen. The questions about points and coverage go through ListScreen(), which refills one
 * shared display list from the canvases. Entries taken from that list are therefore good only
 * until the next such question.
 */
#include "engine/widgets/widgets.h"

#include "engine/scene/world.h"
#include "engine/widgets/controls/scroll_view.h"

namespace engine {
namespace {

bool AnswersTaps(const DisplayList::Entry& entry) {
    const auto answers = [](const Widget* part) {
        const auto* receiver = dynamic_cast<const PointerReceiver*>(part);
        return receiver && receiver->IsEnabled() && receiver->IsInteractable();
    };
    return entry.widget && std::ranges::any_of(entry.widget->Parts(), answers);
}

// Works on the list it is given and must not ask HitTest(), which would refill the list while
// Survey() walks it. The hit is resolved to its receiver first, so a part in front of a control
// can still count as the control.
bool IsTappable(const DisplayList& list, const DisplayList::Entry& entry) {
    if (!entry.inherited.interactable || !AnswersTaps(entry)) return false;
    const DisplayList::Entry* hit = list.Hit(entry.ScreenRect().Center());
    return hit && PointerRouter::ReceiverOf(hit->object) == entry.object;
}

}  // namespace

Widgets::Widgets(World& world) : world(world), router(world, [this](Vec2 point) { return FindOperable(point); }) {}

void Widgets::BeginFrame() {
    // Lost presses go before new touches are handled, so that these do not meet them.
    router.DropLostPresses();
    for (const TouchEvent& touch : world.input.touches) router.Handle(touch);
    if (world.input.wheel != 0) router.TurnWheel(world.input.mousePosition, world.input.wheel);
}

GameObject* Widgets::HitTest(Vec2 point) {
    const DisplayList::Entry* hit = ListScreen().Hit(point);
    return hit ? hit->object : nullptr;
}

bool Widgets::IsCovered(GameObject& widget) {
    const auto& entries = ListScreen().Entries();
    const auto entry = std::ranges::find(entries, &widget, &DisplayList::Entry::object);
    if (entry == entries.end()) return true;
    const Vec2 middle = entry->ScreenRect().Center();
    // Asks `screen` directly, because another ListScreen() would invalidate `entry`.
    const DisplayList::Entry* hit = screen.Hit(middle);
    if (!entry->clip->Contains(middle)) return true;
    if (!hit || hit->object->IsWithin(widget)) return false;
    // Entries run from back to front, so a higher address is further in front. With the widget at
    // index 5, a hit at 7 covers it; a hit at 2 does so only if the widget answers taps and does
    // not lie within what was hit.
    return hit > &*entry || (AnswersTaps(*entry) && !widget.IsWithin(*hit->object));
}

std::vector<Widgets::Sighting> Widgets::Survey() {
    std::vector<Sighting> sightings;
    for (const DisplayList::Entry& entry : ListScreen().Entries())
        if (entry.widget && entry.inherited.alpha > 0)
            sightings.push_back({entry.object, entry.ScreenRect(), IsTappable(screen, entry)});
    return sightings;
}

void Widgets::ScrollIntoView(GameObject& widget) {
    // Goes from the innermost view outwards. A view is left alone when the widget is inside it but
    // not in its content.
    for (GameObject* above = widget.Parent(); above; above = above->Parent())
        if (auto* view = above->Get<ScrollView>(); view && widget.IsWithin(view->content->Object()))
            view->ScrollIntoView(widget);
}

const DisplayList& Widgets::ListScreen() {
    sorted.clear();
    for (Canvas* canvas : canvases) {
        if (canvas->space != CanvasSpace::Screen || canvas->Object().IsDoomed()) continue;
        // upper_bound puts a canvas after those of equal order: A, B and C shown with orders 0, 5
        // and 0 are sorted A, C, B.
        sorted.insert(std::ranges::upper_bound(sorted, canvas->sortingOrder, {}, &Canvas::sortingOrder), canvas);
    }
    screen.Clear();
    for (Canvas* canvas : sorted) {
        const RectTransform::Location location = canvas->Locate();
        screen.Add(canvas->GetRect(), location, location.toScreen.Bounds(location.rect));
    }
    return screen;
}

GameObject* Widgets::FindOperable(Vec2 point) {
    const DisplayList::Entry* hit = ListScreen().Hit(point);
    // A hit that is not interactable gives null; nothing behind it is tried.
    return hit && hit->inherited.interactable ? hit->object : nullptr;
}

}  // namespace engine
