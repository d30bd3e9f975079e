#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

class Mesh;
class Model;

/// Merges models that never move against its object into square chunks of one draw call each. Adding is cheap: a
/// chunk's mesh is made when a camera first sees it. The object itself may move and turn.
class StaticBatch : public Drawable {
public:
    struct Piece {
        const Model* model;
        /// Relative to the batch's object.
        Mat4 matrix;
        std::vector<int> parts;
        Material::Colors colors;
        Color tint;
    };

    float chunkSize = 8;
    /// Leaves out the faces that look down, which a camera from above never sees.
    bool topDown = true;
    /// For a camera that moves but never turns: also leaves out the faces it cannot see from any place. Should it turn
    /// after all, or its picture change shape, the chunks are merged anew.
    bool steadyCamera = false;

    void Describe(Fields& fields) override;
    void Collect(DrawList& list) override;

    /// Returns a number for Remove(). Only the model's shapes are shown, not the components in it.
    int Add(std::string_view model, const Mat4& matrix, const Material::Colors& colors = {}, Color tint = WHITE);
    int Add(Piece piece);
    void Remove(int piece);
    void Clear();

private:
    struct Chunk {
        std::vector<int> pieces;
        /// Those of `pieces` from here on are not yet within `bounds`.
        size_t measured = 0;
        Bounds bounds;
        std::shared_ptr<const Mesh> mesh;
    };

    struct Entry {
        Piece piece;
        std::shared_ptr<const Mesh> source;
    };

    void FollowCamera(const Mat4& localToClip);
    Chunk& ChunkOf(const Piece& piece);
    void Measure(Chunk& chunk);
    Mesh Merge(const Chunk& chunk) const;

    /// The directions in which a steady camera sees the corners of its picture.
    std::array<Vec3, 4> sightLines{};
    int lastPiece = 0;
    std::unordered_map<int, Entry> entries;
    std::map<std::pair<int, int>, Chunk> chunks;
};

}  // namespace engine
