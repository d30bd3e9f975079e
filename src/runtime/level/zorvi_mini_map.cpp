/*
 * Keeps a second copy of the floor for the minimap and films it with a camera of its own. A build
 * copies the real floor's config, marks the portal and turns the copy; after that the tracker
 * moves its object each frame by the hero's offset from the real floor's origin. The view switches
 * the camera on and puts its target in an Image.
 */
#include "runtime/level/zorvi_mini_map.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "foundation/co.h"

namespace zorvi {

void ZorviMiniMapGenerator::BuildMiniMap(const DungeonGenerator& baseDungeon) {
    auto& map = Object().Require<DungeonGenerator>();
    map.config = baseDungeon.config;
    map.Build();
    if (const GameObject* portal = GetWorld().FindWithTag(CO::TAG_SPAWN_POS_NEXT_STAGE_POTAL))
        MiniMapWarpPortalMark->transform.SetLocalPosition(portal->transform.Position() -
                                                          BaseDungeonTransform->transform.Position());
    // The mark is a child of the place and was set in unturned coordinates, so this turn carries
    // it round too.
    map.place->transform.SetLocalRotation(Turn(CO::DUNGEON_GENERATE_PLACE_ROTATE_ANGLE_Y));
}

void ZorviMiniMapGenerator::DestroyDungeon() {
    Object().Require<DungeonGenerator>().DestroyDungeon();
}

void ZorviMiniMapGenerator::Describe(Fields& fields) {
    FIELDS(fields, BaseDungeonTransform, MiniMapWarpPortalMark);
}

void ZorviMiniMapRebuilder::Describe(Fields& fields) {
    FIELDS(fields, miniMap);
}

void ZorviMiniMapCameraTracker::Describe(Fields& fields) {
    FIELDS(fields, baseDungeonTransform, dotTransform, warpPortalDirectionTransform, warpPotal);
}

void ZorviMiniMapCameraTracker::OnLateUpdate() {
    // Nothing moves until a hero is assigned. The other references are not checked, so they must
    // be set by then. A hero at x 12 over a floor whose origin is at x 10 gives a local x of 2.
    if (!trackingTransform) return;
    GetTransform().SetLocalPosition(trackingTransform->transform.Position() -
                                    baseDungeonTransform->transform.Position());
    dotTransform->transform.SetRotation(trackingModelTransform->transform.Rotation());
    warpPortalDirectionTransform->transform.LookAt(warpPotal->transform.Position());
}

void ZorviMiniMapView::OnEnable() {
    if (const GameObject* eye = GetWorld().Find("MiniMapCamera")) camera = eye->Require<Camera>();
    if (!camera) return;
    camera->SetEnabled(true);
    Object().Require<Image>().renderTarget = camera->target;
}

void ZorviMiniMapView::OnDisable() {
    if (camera) camera->SetEnabled(false);
}

}  // namespace zorvi
