/*
 * Turns key text into curves and samples them. FromKeys parses and checks the keys, extends them
 * for loops or adds a rest key, and computes slopes last, since a slope depends on both
 * neighbours. At then finds the two keys around a time and leaves the blending to Between. A wave
 * shares the class but is told apart by cycles that are not 0.
 */
#include "engine/animation/curve.h"

namespace engine {

Curve Curve::FromKeys(const XmlAttribute& text, Vec3 rest, bool loops, Ease ease) {
    Curve curve;
    std::vector<Key>& keys = curve.keys;
    for (const std::string_view key : Split(text.value, ';')) {
        keys.push_back(ReadKey(key, text, ease));
        // The -1 stands in for a key before the first, so that a first key at 0 passes. Times must
        // rise strictly because slopes and blends divide by the gap between keys.
        const float earliest = keys.size() > 1 ? keys[keys.size() - 2].time : -1;
        if (keys.back().time <= earliest || keys.back().time < 0 || keys.back().time > 1)
            text.source.Fail("key times must rise, from 0 to 1");
    }
    if (keys.empty()) text.FailUnreadable();

    // Comes before the rest key is considered: a closed loop has a key at or before 0, so no rest
    // key gets into it.
    if (loops) curve.CloseLoop();
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, rest, ease});
    // The first and last keys keep a slope of 0.
    for (size_t index = 1; index + 1 < keys.size(); ++index)
        keys[index].slope = SlopeThrough(keys[index - 1], keys[index], keys[index + 1]);
    return curve;
}

Curve Curve::Wave(Vec3 rest, Vec3 amplitude, float cycles) {
    Curve curve;
    curve.keys = {{0, rest, Ease::Step}};
    curve.amplitude = amplitude;
    curve.cycles = cycles;
    return curve;
}

Curve::Key Curve::ReadKey(std::string_view text, const XmlAttribute& keys, Ease ease) {
    // Text without a colon keeps time 0, which is how a lone value holds throughout. A second such
    // key fails the check for rising times.
    Key key{0, Vec3(0), ease};
    if (const size_t colon = text.find(':'); colon != text.npos) {
        const std::vector<std::string_view> head = Words(text.substr(0, colon));
        if (head.empty() || head.size() > 2 || !Parse(head[0], key.time)) keys.FailUnreadable();
        if (head.size() == 2 && !Parse(head[1], key.ease)) keys.FailUnreadable();
        text.remove_prefix(colon + 1);
    }
    if (!Parse(text, key.value)) keys.FailUnreadable();
    return key;
}

/// Lays a round of keys before and after, so that the seam is shaped like any other place.
void Curve::CloseLoop() {
    // A copy, because keys grows while the round is laid. Keys at 0 and 1 become -1, 0, 1 and 2:
    // the comparisons leave out a key that would fall on an existing time.
    const std::vector<Key> round = keys;
    for (auto key = round.rbegin(); key != round.rend(); ++key)
        if (key->time - 1 < keys.front().time) keys.insert(keys.begin(), {key->time - 1, key->value, key->ease});
    for (const Key& key : round)
        if (key.time + 1 > keys.back().time) keys.push_back({key.time + 1, key.value, key.ease});
}

Vec3 Curve::SlopeThrough(const Key& before, const Key& key, const Key& after) {
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis)
        if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    return slope;
}

Vec3 Curve::At(float time) const {
    if (cycles != 0) return keys.front().value + amplitude * std::sin(2 * PI * cycles * time);
    // Finds the first key later than the time, so a time exactly on a key starts the stretch that
    // follows it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    return next == keys.end() ? keys.back().value : Between(*(next - 1), *next, time);
}

Vec3 Curve::Between(const Key& from, const Key& to, float time) {
    constexpr float OVERSHOOT = 2;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float left = 1 - t;
    const auto mixed = [&](float share) { return from.value + (to.value - from.value) * share; };
    switch (to.ease) {
        // A cubic Hermite blend. The slope part vanishes at both ends, and span converts slopes
        // per clip into slopes per stretch.
        case Ease::Smooth: return mixed(t * t * (3 - 2 * t)) + (from.slope * left - to.slope * t) * t * left * span;
        case Ease::Linear: return mixed(t);
        case Ease::In: return mixed(t * t * t);
        case Ease::Out: return mixed(1 - left * left * left);
        // Runs past the goal and returns: at t = 0.5 the share is 1 - 0.25 * (1.5 - 2) = 1.125.
        case Ease::Back: return mixed(1 - left * left * ((OVERSHOOT + 1) * left - OVERSHOOT));
        case Ease::Step: break;
    }
    return from.value;
}

}  // namespace engine
