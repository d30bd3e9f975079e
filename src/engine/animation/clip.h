#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/string_map.h"

namespace engine {

/// How far an object is from where it rests.
struct PoseOffset {
    Vec3 move{0};
    /// Euler angles.
    Vec3 rot{0};
    Vec3 scale{1};
    float fade = 1;
};

/// One property of one object over a clip's time. Tracks on the same property add up.
struct Track {
    enum class Channel { Move, Rot, Scale, Fade };

    /// An object's name, or "." for the animated object itself.
    std::string target;
    Channel channel;
    Curve curve;
    /// How much later than the clip the track runs, as a share of the clip.
    float delay = 0;
    bool wraps = false;
    bool isMirrored = false;

    void AddTo(PoseOffset& offset, float time) const;
};

struct ClipEvent {
    /// From 0 to 1.
    float time;
    std::string name;
};

/// A movement of named objects. It plays on anything that has objects of those names and ignores the missing ones.
struct Clip {
    std::string name;
    /// Seconds.
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

class ClipSet {
public:
    ClipSet() = default;
    /// Reads `<Clip>` elements, given by name; one may extend another.
    explicit ClipSet(const StringMap<XmlNode>& sources);

    /// Null when there is none of that name.
    const Clip* Find(std::string_view name) const;
    const StringMap<Clip>& All() const { return clips; }

private:
    const Clip& Read(const XmlNode& xml, const StringMap<XmlNode>& sources, size_t depth);

    StringMap<Clip> clips;
};

}  // namespace engine
