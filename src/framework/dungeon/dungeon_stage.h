#pragma once

#include "framework/dungeon/dungeon_floor.h"

namespace framework {

/// A fixed stage: a hand-drawn map, dressed like a floor. Its element holds the <Map>, and any <Piece> and <Palette>
/// to lay over its theme. Without a `theme` it takes that of the generator above it.
class DungeonStage : public DungeonFloor {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    std::string theme;
    uint32_t seed = 0;
    XmlNode amendments;
};

}  // namespace framework
