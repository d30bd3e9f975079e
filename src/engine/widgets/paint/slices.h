#pragma once

#include "engine/core/math.h"

namespace engine {

/// One axis of a sliced sprite stretched over a length: a border, the middle once or tiled, and a border.
class Slices {
public:
    /// A stretch of the length and the stretch of the sprite that it shows, both from 0 to 1.
    struct Slice {
        float from, to;
        float sourceFrom, sourceTo;
    };

    /// `borders` and `sourceLength` are in the sprite's units, which are drawn at `scale`.
    Slices(float length, float sourceLength, Vec2 borders, float scale, bool tiled)
        : edges(borders * scale / length), sourceEdges(borders / sourceLength) {
        const float tile = (sourceLength - borders.x - borders.y) * scale;
        if (tiled && tile > 0) tiles = std::max(1, static_cast<int>(std::lround(length * MiddleShare() / tile)));
    }

    int Count() const { return tiles + 2; }
    bool IsMiddle(int index) const { return index > 0 && index <= tiles; }

    Slice operator[](int index) const {
        if (index == 0) return {0, edges.x, 0, sourceEdges.x};
        if (index > tiles) return {Seam(tiles), 1, 1 - sourceEdges.y, 1};
        return {Seam(index - 1), Seam(index), sourceEdges.x, 1 - sourceEdges.y};
    }

private:
    float MiddleShare() const { return 1 - edges.x - edges.y; }
    float Seam(int tile) const {
        return edges.x + MiddleShare() * static_cast<float>(tile) / static_cast<float>(tiles);
    }

    Vec2 edges, sourceEdges;
    int tiles = 1;
};

}  // namespace engine
