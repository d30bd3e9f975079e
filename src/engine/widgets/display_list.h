#pragma once

#include <deque>
#include <vector>

#include "engine/widgets/paint/clip_region.h"
#include "engine/widgets/widget.h"

namespace engine {

/// The active widgets of some canvases from back to front, each with its place on the screen. It holds until the
/// tree changes; building it again allocates nothing.
class DisplayList {
public:
    struct Entry {
        GameObject* object;
        /// Null for a 3D object, whose location is its parent's.
        RectTransform* widget;
        RectTransform::Location location;
        Inheritance inherited;
        const ClipRegion* clip;

        Rect ScreenRect() const { return location.toScreen.Bounds(location.rect); }
    };

    /// A list that is only drawn, never touched, leaves out what is wholly faded out, with all inside it.
    explicit DisplayList(bool onlyDrawn = false) : onlyDrawn(onlyDrawn) {}

    void Clear();
    /// `bounds` is the part of the screen that the canvas may draw in.
    void Add(RectTransform& root, const RectTransform::Location& location, const Rect& bounds);

    const std::vector<Entry>& Entries() const { return entries; }
    /// Forgets the entries from that one on, so that their canvas can be added again elsewhere.
    void Truncate(size_t count) { entries.erase(entries.begin() + std::min(count, entries.size()), entries.end()); }
    /// The frontmost that stops a touch at that point of the screen.
    const Entry* Hit(Vec2 point) const;

private:
    void Add(Entry entry);
    const ClipRegion* ClipInside(const Entry& entry);
    ClipRegion& NewClip();

    bool onlyDrawn;
    std::vector<Entry> entries;
    std::deque<ClipRegion> clips;
    size_t clipsInUse = 0;
};

}  // namespace engine
