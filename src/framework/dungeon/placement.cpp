/*
 * Decides what stands where. PlacePieces finds the sockets of a plan and offers them to one piece
 * after another; where a piece passes its chance and its selector rules, Place draws the details.
 * The draws for one piece on one socket come from a single stream in the order chance, rules,
 * placement, so changing that order changes what a given seed builds.
 */
#include "framework/dungeon/placement.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace framework {
namespace {

bool IsSelected(const ThemePiece& piece, const Socket& socket, const GridModel& model, const SelectorRules& rules,
                SeededStream& random) {
    // Every name must pass, and an empty list passes. The first failure ends the search, so later
    // rules draw nothing.
    return std::ranges::all_of(piece.select, [&](std::string_view name) {
        const bool inverted = name.starts_with('!');
        const auto rule = rules.find(name.substr(inverted ? 1 : 0));
        if (rule == rules.end()) piece.source.Fail(fmt::format("unknown selector rule \"{}\"", name));
        return rule->second(socket, model, random) != inverted;
    });
}

const PieceVariant& DrawVariant(const ThemePiece& piece, SeededStream& random) {
    float total = 0;
    for (const PieceVariant& variant : piece.variants) total += variant.weight;
    float draw = random.Range(0, total);
    for (const PieceVariant& variant : piece.variants) {
        // With weights 1 and 3 and a draw of 2.5, the first variant leaves 1.5 and the second
        // -1.5, so the second is chosen.
        draw -= variant.weight;
        if (draw < 0) return variant;
    }
    // Reached when rounding keeps the draw from falling below zero, or when the weights are all
    // zero.
    return piece.variants.back();
}

float DrawTurn(RandomTurn turn, SeededStream& random) {
    switch (turn) {
        case RandomTurn::Half: return static_cast<float>(random.Between(0, 1)) * 180;
        case RandomTurn::Quarter: return static_cast<float>(random.Between(0, 3)) * 90;
        case RandomTurn::Free: return random.Range(0, 360);
        case RandomTurn::None: break;
    }
    return 0;
}

Placement Place(const ThemePiece& piece, const Socket& socket, SeededStream& random) {
    const Vec3 jitter{random.Range(-piece.jitter, piece.jitter), 0, random.Range(-piece.jitter, piece.jitter)};
    // Braces evaluate from left to right, which fixes the order of the draws; function arguments
    // in parentheses would not.
    return {&piece,
            &DrawVariant(piece, random),
            socket.position + Turn(socket.heading) * piece.offset + jitter,
            socket.heading + piece.heading + DrawTurn(piece.turn, random),
            random.Range(piece.scale.x, piece.scale.y),
            1 - random.Range(0, piece.shade)};
}

}  // namespace

Mat4 Placement::Matrix() const {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Turn(heading)), Vec3(scale));
}

std::vector<Placement> PlacePieces(const DungeonTheme& theme, const GridModel& model, const SelectorRules& rules,
                                   uint32_t seed) {
    const std::vector<Socket> sockets = FindSockets(model);
    std::vector<bool> taken(sockets.size());
    std::vector<Placement> placements;
    for (const ThemePiece& piece : theme.pieces) {
        if (piece.variants.empty()) continue;
        // Streams are keyed by piece name and socket index, so a skipped socket shifts no other
        // socket's numbers, while renaming a piece changes its own.
        const SeededStream pieceStream = SeededStream(seed).Fork(piece.name);
        for (size_t index = 0; index < sockets.size(); ++index) {
            if (!piece.Fits(sockets[index]) || (taken[index] && !piece.overlay)) continue;
            SeededStream random = pieceStream.Fork(index);
            if (!random.Chance(piece.chance) || !IsSelected(piece, sockets[index], model, rules, random)) continue;
            placements.push_back(Place(piece, sockets[index], random));
            if (!piece.overlay) taken[index] = true;
        }
    }
    return placements;
}

}  // namespace framework
