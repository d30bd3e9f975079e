#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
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
    bool live = false;  ///< Its model is an object of its own, with its clips, lights and particles.
    std::string tint;   ///< The palette colour that its lights and particles take.
    RandomTurn turn = RandomTurn::None;
    float heading = 0;
    Vec3 offset{0};  ///< In the socket's space.
    float jitter = 0;
    Vec2 scale{1};    ///< Least and most.
    float shade = 0;  ///< How much darker one may be, by chance.
    std::vector<PieceVariant> variants;
    SourceLine source;

    bool Fits(const Socket& socket) const;
};

/// How a floor is dressed. The format is described in docs/themes.md.
struct DungeonTheme {
    std::vector<ThemePiece> pieces;
    Material::Colors palette;
    std::optional<XmlNode> map;  ///< Of a fixed stage.
    /// Of the squares that scenery is merged in. Smaller ones take too many draw calls, and larger ones lie mostly
    /// outside the view.
    float chunkSize = 9;

    /// Read once, with everything it extends, and kept until the scene ends.
    static const DungeonTheme& Load(Resources& resources, std::string_view path);

    /// Lays the <Piece>, <Palette> and <Map> children of `node` over what it has.
    void Amend(const XmlNode& node);
};

}  // namespace framework
