#pragma once

#include <vector>

#include "engine/resources/xml.h"

namespace engine {

/// Three numbers over a clip's time, which runs from 0 to 1.
class Curve {
public:
    /// How a key is reached from the one before. Smooth flows through keys without overshooting them.
    enum class Ease { Smooth, Linear, In, Out, Back, Step };

    /// Reads "0: 30 0 0; .5 Out: -30 0 0", or a lone value that holds throughout. A looping curve runs from its last
    /// key round to its first; any other starts from `rest` unless it has a key at 0, and holds its last key.
    static Curve FromKeys(const XmlAttribute& keys, Vec3 rest, bool loops, Ease ease);

    /// rest + amplitude * sin(2 pi * cycles * time)
    static Curve Wave(Vec3 rest, Vec3 amplitude, float cycles);

    Vec3 At(float time) const;

private:
    struct Key {
        float time;
        Vec3 value;
        Ease ease;
        Vec3 slope{0};
    };

    static Key ReadKey(std::string_view text, const XmlAttribute& keys, Ease ease);
    static Vec3 Between(const Key& from, const Key& to, float time);
    static Vec3 SlopeThrough(const Key& before, const Key& key, const Key& after);
    void CloseLoop();

    std::vector<Key> keys;
    Vec3 amplitude{0};
    float cycles = 0;
};

}  // namespace engine
