/*
 * Flattens widget trees into one list, in which a parent comes before its children and later
 * entries lie in front; Hit() therefore searches from the end. The private Add() walks down the
 * tree, handing each child its parent's place, inheritance and clip region. Entries point into
 * `clips`, a deque, since its growth at the end leaves earlier regions where they are. Clear()
 * resets only the count in use, so the regions serve again.
 */
#include "engine/widgets/display_list.h"

namespace engine {
namespace {

Affine ScaleAbout(Vec2 center, float scale) {
    // The centre stays put: with centre 100 and scale 0.5 the shift is 50, so 100 maps to 100 and
    // 120 to 110.
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

bool IsModel(const GameObject& child) {
    const bool isEmpty = child.Components().empty() && child.Children().empty();
    return child.IsActiveSelf() && !isEmpty && !child.Get<RectTransform>();
}

bool StopsTouch(const DisplayList::Entry& entry, Vec2 point) {
    if (!entry.widget || !entry.inherited.takesTouches) return false;
    const Rect& rect = entry.location.rect;
    const Vec2 local = entry.location.toScreen.Inverse(point);
    const auto stops = [&](const Widget* part) { return part->IsEnabled() && part->StopsTouch(rect, local); };
    // The rectangle is tested in the widget's own units, the clip region in screen pixels.
    return rect.Contains(local) && entry.clip->Contains(point) && std::ranges::any_of(entry.widget->Parts(), stops);
}

}  // namespace

void DisplayList::Clear() {
    entries.clear();
    clipsInUse = 0;
}

void DisplayList::Add(RectTransform& root, const RectTransform::Location& location, const Rect& bounds) {
    ClipRegion& clip = NewClip();
    clip.bounds = bounds;
    clip.planes.clear();
    Add({&root.Object(), &root, location, {}, &clip});
}

const DisplayList::Entry* DisplayList::Hit(Vec2 point) const {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (StopsTouch(*entry, point)) return &*entry;
    return nullptr;
}

void DisplayList::Add(Entry entry) {
    if (entry.location.toScreen.IsFlat()) return;
    // This comes before the alpha test, so a widget's own parts count for itself as well as for
    // its children.
    for (const Widget* part : entry.widget->Parts())
        if (part->IsEnabled()) part->PassDown(entry.inherited);
    if (onlyDrawn && entry.inherited.alpha <= 0) return;
    // Reset to 1 as it is applied: children are located through this transform, and would
    // otherwise be squeezed again at each level.
    if (const float squeeze = std::exchange(entry.inherited.squeeze, 1.0f); squeeze != 1)
        entry.location.toScreen = entry.location.toScreen * ScaleAbout(entry.location.rect.Center(), squeeze);
    entries.push_back(entry);

    // Taken after the push, so a clipping widget is itself bound only by the region around it.
    const ClipRegion* clip = ClipInside(entry);
    // Must precede LocateIn() below, which places the children as arranged here.
    entry.widget->ArrangeChildren(entry.location.rect);
    for (GameObject* child : entry.object->Children()) {
        if (RectTransform* member = RectTransform::OfMember(*child))
            Add({child, member, member->LocateIn(entry.location), entry.inherited, clip});
        else if (IsModel(*child))
            entries.push_back({child, nullptr, entry.location, entry.inherited, clip});
    }
}

const ClipRegion* DisplayList::ClipInside(const Entry& entry) {
    const ClipRegion* clip = entry.clip;
    for (const Widget* part : entry.widget->Parts()) {
        if (!part->IsEnabled() || !part->ClipsChildren()) continue;
        // Starts from the region so far, so several clipping parts on one widget add up.
        ClipRegion& narrower = NewClip() = *clip;
        part->Clip(narrower, entry.location);
        clip = &narrower;
    }
    return clip;
}

ClipRegion& DisplayList::NewClip() {
    if (clipsInUse == clips.size()) clips.emplace_back();
    return clips[clipsInUse++];
}

}  // namespace engine
