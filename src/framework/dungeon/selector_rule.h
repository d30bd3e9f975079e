#pragma once

#include <functional>

#include "engine/core/string_map.h"
#include "engine/scene/component.h"
#include "framework/dungeon/seeded_stream.h"
#include "framework/dungeon/sockets.h"

namespace framework {

/// Says whether a piece of a theme may stand on a socket.
using SelectorRule = std::function<bool(const Socket&, const GridModel&, SeededStream&)>;

/// Rules by the name that themes select them with.
using SelectorRules = StringMap<SelectorRule>;

/// A rule of the game's own. Floors and stages built below its object can select with it.
class PropSelectorRule : public Component {
public:
    virtual std::string Name() const = 0;
    virtual bool CanSelect(const Socket& socket, const GridModel& model, SeededStream& random) const = 0;
};

/// The rules every theme can use; docs/themes.md lists them.
SelectorRules StandardSelectorRules();

}  // namespace framework
