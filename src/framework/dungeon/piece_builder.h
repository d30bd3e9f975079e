#pragma once

#include "engine/render/static_batch.h"
#include "framework/dungeon/placement.h"

namespace framework {

/// Turns placements into scenery and objects below a floor's object.
class PieceBuilder {
public:
    PieceBuilder(GameObject& root, const Material::Colors& palette, float chunkSize);

    void Build(const Placement& placement);

private:
    GameObject& CreateObject(const Placement& placement);
    void Block(GameObject& object, float radius);
    void Paint(GameObject& object, const ThemePiece& piece) const;

    GameObject& root;
    const Material::Colors& palette;
    StaticBatch& batch;
};

}  // namespace framework
