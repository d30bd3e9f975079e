/*
 * Reads clips from XML and applies their tracks to a pose. ClipSet reads its sources one by one,
 * following "extends" to the base first and copying it, then adds the clip's own children on top.
 * Track and Wave elements are spread into one Track per channel and bone, so that playback needs
 * no knowledge of lags or mirroring in the XML. Track::AddTo later samples a curve and merges the
 * value into a PoseOffset that other tracks may have changed already.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include "engine/render/model/placement.h"

namespace engine {
namespace {

struct ChannelKind {
    std::string_view attribute;
    Track::Channel channel;
    // The value that leaves a pose as it is: 0 for the channels that AddTo adds, 1 for those it
    // multiplies.
    float rest;
};

constexpr ChannelKind CHANNELS[] = {{"move", Track::Channel::Move, 0},
                                    {"rot", Track::Channel::Rot, 0},
                                    {"scale", Track::Channel::Scale, 1},
                                    {"fade", Track::Channel::Fade, 1}};

Curve ReadCurve(const XmlNode& xml, const ChannelKind& kind, bool loops) {
    if (xml.name == "Wave")
        return Curve::Wave(Vec3(kind.rest), xml.Require<Vec3>(kind.attribute), xml.Get("cycles", 1.0f));
    return Curve::FromKeys(*xml.Find(kind.attribute), Vec3(kind.rest), loops, xml.Get("ease", Curve::Ease::Smooth));
}

/// A `<Track>` or `<Wave>` makes a track for each of its channels and bones, and for their mirror images.
void ReadTracks(const XmlNode& xml, Clip& clip) {
    const bool isWave = xml.name == "Wave";
    xml.AllowOnly({"bone", "move", "rot", "scale", "fade", "delay", "lag", "mirror", isWave ? "cycles" : "ease"});
    for (const ChannelKind& kind : CHANNELS) {
        if (!xml.Has(kind.attribute)) continue;
        Track track{{}, kind.channel, ReadCurve(xml, kind, clip.loops), xml.Get("delay", 0.0f)};
        // A wave needs no wrapping, as its sine goes on below 0 and above 1, whereas a keyed curve
        // holds its end values outside its keys.
        track.wraps = clip.loops && !isWave;
        for (const std::string& bone : xml.Get<std::vector<std::string>>("bone", {"."})) {
            track.target = bone;
            clip.tracks.push_back(track);
            // The attribute's value is the extra delay of the twin: 0.5 makes the mirrored bone
            // follow half a clip later.
            if (float later = 0; xml.Read("mirror", later)) {
                Track& twin = clip.tracks.emplace_back(track);
                twin.target = MirroredName(bone);
                twin.delay += later;
                twin.isMirrored = true;
            }
            // Builds up from bone to bone. With a delay of 0 and a lag of 0.1, three bones run at
            // 0, 0.1 and 0.2, and each twin counts from its own bone's delay.
            track.delay += xml.Get("lag", 0.0f);
        }
    }
}

void ReadChild(const XmlNode& xml, Clip& clip) {
    if (xml.name == "Track" || xml.name == "Wave") return ReadTracks(xml, clip);
    if (xml.name != "Event") xml.Fail(fmt::format("a clip has no <{}>", xml.name));
    xml.AllowOnly({"at", "name"});
    clip.events.push_back({xml.Require<float>("at"), xml.Require("name")});
    if (clip.events.back().time < 0 || clip.events.back().time > 1) xml.Fail("an event is at a time from 0 to 1");
}

}  // namespace

void Track::AddTo(PoseOffset& offset, float time) const {
    // At time 0.1 a wrapped track with a delay of 0.25 samples 0.85, the end of the previous
    // round, and not -0.15.
    const Vec3 value = curve.At(wraps && delay != 0 ? glm::fract(time - delay) : time - delay);
    // Mirroring is across the plane where x is 0: a move flips along x, while rotations flip about
    // y and z and stay the same about x.
    const float side = isMirrored ? -1 : 1;
    switch (channel) {
        case Channel::Move: offset.move += value * Vec3(side, 1, 1); break;
        case Channel::Rot: offset.rot += value * Vec3(1, side, side); break;
        case Channel::Scale: offset.scale *= value; break;
        case Channel::Fade: offset.fade *= value.x; break;
    }
}

ClipSet::ClipSet(const StringMap<XmlNode>& sources) {
    for (const auto& [name, xml] : sources) Read(xml, sources, 0);
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

const Clip& ClipSet::Read(const XmlNode& xml, const StringMap<XmlNode>& sources, size_t depth) {
    const std::string name = xml.Require("name");
    // The clip may already be here because another one extended it.
    if (const Clip* known = Find(name)) return *known;
    xml.AllowOnly({"name", "extends", "length", "loop"});

    Clip clip;
    if (std::string baseName; xml.Read("extends", baseName)) {
        const auto base = sources.find(baseName);
        if (base == sources.end()) xml.Fail(fmt::format("no clip \"{}\" to extend", baseName));
        // A chain without a loop can't be deeper than the number of clips. Two clips that extend
        // each other pass at depths 0, 1 and 2 and fail at 3.
        if (depth > sources.size()) xml.Fail("this clip extends itself");
        clip = Read(base->second, sources, depth + 1);
    }
    // Replaces the name that came along with the copy of the base.
    clip.name = name;
    xml.Read("length", clip.length);
    // Must be settled before the children are read, because ReadTracks shapes its curves by
    // whether the clip loops.
    xml.Read("loop", clip.loops);
    // Pace in the layer player divides by the length.
    if (clip.length <= 0) xml.Fail("a clip must last some time");
    for (const XmlNode& child : xml.children) ReadChild(child, clip);
    // Inherited and own events are mixed by now. A stable sort keeps the inherited ones first
    // among equal times.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clips.emplace(name, std::move(clip)).first->second;
}

}  // namespace engine
