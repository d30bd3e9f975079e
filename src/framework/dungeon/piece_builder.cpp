/*
 * Turns each placement into a model merged into a shared static batch, an object of its own, or
 * both. Build decides which, then has CreateObject pose the object, Block give it a collider and
 * Paint color it. The root and the palette are held by reference, so both must outlive the
 * builder.
 */
#include "framework/dungeon/piece_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/lights.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"
#include "framework/dungeon/dungeon_floor.h"

namespace framework {
namespace {

/// The straight part of a solid piece's collider: from the ground to above any shot, and any leaping drop.
constexpr float SOLID_HEIGHT = 4.5f;

}  // namespace

PieceBuilder::PieceBuilder(GameObject& root, const Material::Colors& palette, float chunkSize)
    : root(root), palette(palette), batch(root.Add<StaticBatch>()) {
    batch.chunkSize = chunkSize;
    batch.steadyCamera = true;
}

void PieceBuilder::Build(const Placement& placement) {
    const ThemePiece& piece = *placement.piece;
    const PieceVariant& variant = *placement.variant;
    // What bears a tag may be searched for and taken away, so it cannot melt into the batch.
    const bool standsAlone = piece.live || !piece.tag.empty();
    // Brightness 1 gives white and 0 gives black; only batched models take this shade.
    const Color shade = Mix(BLACK, WHITE, placement.brightness);
    if (!variant.model.empty() && !standsAlone) batch.Add(variant.model, placement.Matrix(), palette, shade);
    // Plain scenery ends here. A template or a solid radius still needs an object, even when the
    // model itself is already in the batch.
    if (!standsAlone && variant.templatePath.empty() && variant.solid == 0) return;

    GameObject& object = CreateObject(placement);
    if (!piece.tag.empty()) object.SetTag(piece.tag);
    if (!variant.model.empty() && standsAlone) object.Add<ModelRenderer>().SetModel(variant.model);
    if (variant.solid > 0) Block(object, variant.solid);
    Paint(object, piece);
}

GameObject& PieceBuilder::CreateObject(const Placement& placement) {
    const auto place = [&](GameObject& object) {
        object.transform.SetLocal(placement.position, Turn(placement.heading), Vec3(placement.scale));
    };
    const std::string& path = placement.variant->templatePath;
    if (!path.empty()) return root.GetWorld().InstantiateWith(path, &root, place);
    GameObject& object = root.GetWorld().Create(placement.piece->name, &root);
    place(object);
    return object;
}

void PieceBuilder::Block(GameObject& object, float radius) {
    object.layer = root.GetWorld().layers.Index(DungeonFloor::OBSTACLE_LAYER);
    auto& collider = object.Add<CapsuleCollider>();
    collider.radius = radius;
    // The caps add one radius at each end: with radius 0.5 the capsule is 5.5 high and centered at
    // 2.25, so its straight part runs from 0 to 4.5.
    collider.height = SOLID_HEIGHT + 2 * radius;
    collider.center = UP * (SOLID_HEIGHT / 2);
}

void PieceBuilder::Paint(GameObject& object, const ThemePiece& piece) const {
    for (ModelRenderer* renderer : object.GetAllInChildren<ModelRenderer>())
        for (const auto& [name, color] : palette) renderer->material.SetColor(name, color);
    // Without a tint, lights and particles keep the colors they came with.
    if (piece.tint.empty()) return;
    const auto tint = palette.find(piece.tint);
    if (tint == palette.end()) piece.source.Fail("the tint is not in the palette");
    for (PointLight* light : object.GetAllInChildren<PointLight>()) light->color = tint->second;
    for (ParticleSystem* particles : object.GetAllInChildren<ParticleSystem>()) particles->startColor = tint->second;
}

}  // namespace framework
