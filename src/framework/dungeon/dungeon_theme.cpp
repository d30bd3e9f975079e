/*
 * Reads themes from XML, base first. ReadTheme follows `extends` down to the root theme, and on
 * the way back each theme amends what the ones below it left. Parameters go the other way: they
 * are gathered from the extending theme inwards, before anything is expanded. Amend is also the
 * entry for a stage that changes a loaded theme.
 */
#include "framework/dungeon/dungeon_theme.h"

#include <fmt/format.h>

#include "engine/resources/parameters.h"
#include "engine/resources/scene_shelf.h"

namespace framework {
namespace {

constexpr int MAX_INHERITANCE_DEPTH = 8;

PieceVariant ReadVariant(const XmlNode& node) {
    PieceVariant variant;
    node.Read("model", variant.model);
    node.Read("template", variant.templatePath);
    node.Read("weight", variant.weight);
    node.Read("solid", variant.solid);
    if (variant.weight <= 0) node.Fail("a weight must be above 0");
    return variant;
}

/// Variants, when there are any, replace the inherited ones. A piece that names its one model needs none.
void ReadVariants(const XmlNode& node, ThemePiece& piece) {
    if (node.Has("model") || node.Has("template")) piece.variants = {ReadVariant(node)};
    // Runs after the line above, so that <Variant> children win over a model named on the piece
    // itself.
    if (!node.children.empty()) piece.variants.clear();
    for (const XmlNode& child : node.children) {
        if (child.name != "Variant") child.Fail(fmt::format("unknown element <{}>", child.name));
        child.AllowOnly({"model", "template", "weight", "solid"});
        piece.variants.push_back(ReadVariant(child));
        // A variant without its own radius takes that of the piece. With solid="0.5" on the piece
        // and solid="1" on the second of two variants, the radii are 0.5 and 1.
        if (!child.Has("solid")) node.Read("solid", piece.variants.back().solid);
    }
}

void ReadPiece(const XmlNode& node, ThemePiece& piece) {
    node.AllowOnly({"name", "before", "socket", "mark", "select", "chance", "overlay", "tag", "live", "tint", "turn",
                    "heading", "offset", "jitter", "scale", "shade", "model", "template", "solid"});
    node.Read("socket", piece.sockets);
    node.Read("mark", piece.mark);
    node.Read("select", piece.select);
    node.Read("chance", piece.chance);
    node.Read("overlay", piece.overlay);
    node.Read("tag", piece.tag);
    node.Read("live", piece.live);
    node.Read("tint", piece.tint);
    node.Read("turn", piece.turn);
    node.Read("heading", piece.heading);
    node.Read("offset", piece.offset);
    node.Read("jitter", piece.jitter);
    node.Read("scale", piece.scale);
    node.Read("shade", piece.shade);
    piece.source = node.source;
    ReadVariants(node, piece);
    // Checked on the merged piece, so one that inherits its sockets or mark need not repeat them.
    if (piece.sockets.empty() && piece.mark.empty()) node.Fail("a new piece needs a socket or a mark");
}

/// The inherited piece of that name, or a new one in the place it asks for.
ThemePiece& PieceFor(const XmlNode& node, std::vector<ThemePiece>& pieces) {
    const auto named = [&](const std::string& name) { return std::ranges::find(pieces, name, &ThemePiece::name); };
    const std::string name = node.Require("name");
    // An inherited piece keeps its position in the list; `before` is read just for new ones.
    if (const auto inherited = named(name); inherited != pieces.end()) return *inherited;
    const auto place = node.Has("before") ? named(node.Require("before")) : pieces.end();
    if (node.Has("before") && place == pieces.end()) node.Fail("there is no such piece to go before");
    // The reference points into the vector and lasts until the next insertion, so the caller has
    // to finish with it before asking for another piece.
    return *pieces.insert(place, ThemePiece{.name = name});
}

/// The root's attributes are parameters; those of the theme that extends it, already in `parameters`, win.
void ReadTheme(Resources& resources, std::string_view path, Parameters& parameters, DungeonTheme& theme, int depth) {
    const XmlNode& written = resources.Xml(path);
    if (written.name != "Theme") written.Fail("expected <Theme>");
    // This is what ends a circle of themes. Depth starts at 0, so a chain of eight `extends`
    // passes and a ninth fails.
    if (depth > MAX_INHERITANCE_DEPTH) written.Fail("the theme extends itself");
    for (const XmlAttribute& attribute : written.attributes) parameters.emplace(attribute.name, attribute.value);
    // The base comes first, so that this theme overrides its chunk size and pieces. It also adds
    // its parameters before this theme is expanded, which lets this one use values that just the
    // base defines.
    if (written.Has("extends")) ReadTheme(resources, written.Require("extends"), parameters, theme, depth + 1);
    written.Read("chunkSize", theme.chunkSize);
    theme.Amend(Expand(written, parameters));
}

}  // namespace

bool ThemePiece::Fits(const Socket& socket) const {
    // A mark is matched by its letter alone; the list of socket kinds plays no part.
    if (socket.kind == SocketKind::Mark) return mark.find(socket.letter) != mark.npos;
    return std::ranges::find(sockets, socket.kind) != sockets.end();
}

const DungeonTheme& DungeonTheme::Load(Resources& resources, std::string_view path) {
    return SceneShelf::Of(resources).Get<DungeonTheme>(path, [&] {
        DungeonTheme theme;
        Parameters parameters;
        ReadTheme(resources, path, parameters, theme, 0);
        return theme;
    });
}

// Pieces merge by name and palette colours entry by entry, while a map replaces the earlier one
// whole.
void DungeonTheme::Amend(const XmlNode& node) {
    for (const XmlNode& child : node.children) {
        if (child.name == "Piece")
            ReadPiece(child, PieceFor(child, pieces));
        else if (child.name == "Palette")
            for (const XmlAttribute& entry : child.attributes) entry.ReadInto(palette[entry.name]);
        else if (child.name == "Map")
            map = child;
        else
            child.Fail(fmt::format("unknown element <{}>", child.name));
    }
}

}  // namespace framework
