#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "framework/dungeon/sockets.h"

namespace framework {

/// How a piece is turned on top of its socket's heading.
enum class RandomTurn { None, Half, Quarter, Free };

/// One of the things a piece may turn out to be. With neither a model nor a template it is a bare marker.
struct PieceVariant {
    std::string model;
    std::string templatePath;
    float weight = 1;
    float solid = 0;  ///< Radius that blocks the way; 0 for none.
};

/// A rule of a theme: what stands on which sockets, and how often.
struct ThemePiece {
    std::string name;
    std::vector<SocketKind> sockets;
    std::string mark;                 ///< The letters of a stage's map that it stands on.
    std::vector<std::string> select;  ///< Selector rules that must all agree; a leading `!` turns one round.
    float chance = 1;
    bool overlay = false;  ///< Shares its socket instead of taking it.
    std::string tag;
    RandomTurn turn = RandomTurn::None;
    float heading = 0;
    Vec3 offset{0};  ///< In the socket's space.
    float jitter = 0;
    Vec2 scale{1};  ///< Least and most.
    std::vector<PieceVariant> variants;
    SourceLine source;

    bool Fits(const Socket& socket) const;
};

/// How a floor is dressed. The format is described in docs/themes.md.
struct DungeonTheme {
    std::vector<ThemePiece> pieces;
    std::vector<std::pair<std::string, Color>> palette;
    std::optional<XmlNode> map;  ///< Of a fixed stage.

    /// Read once, with everything it extends, and kept with the resources.
    static const DungeonTheme& Load(Resources& resources, std::string_view path);
};

}  // namespace framework
