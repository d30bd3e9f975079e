#pragma once

#include "foundation/prelude.h"
#include "framework/dungeon/selector_rule.h"

namespace zorvi {

/// "Every3" in a theme: the cells of every third diagonal, and so every third piece of any wall.
class ZorviEvery3SelectionRule : public PropSelectorRule {
public:
    std::string Name() const override { return "Every3"; }

    bool CanSelect(const Socket& socket, const GridModel&, SeededStream&) const override {
        return (socket.cell.x + socket.cell.z) % 3 == 0;
    }
};

}  // namespace zorvi
