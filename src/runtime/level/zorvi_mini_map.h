#pragma once

#include "engine/render/camera.h"
#include "foundation/prelude.h"
#include "framework/dungeon/dungeon_generator.h"

namespace zorvi {

/// Builds the floor a second time, from the same seed, in the plain theme of the generator on its object.
class ZorviMiniMapGenerator : public Component {
public:
    /// The origin of the real floor.
    Ref<GameObject> BaseDungeonTransform;
    /// A child of the map's place.
    Ref<GameObject> MiniMapWarpPortalMark;

    /// Reads the portal's point, so the real floor must still be unturned.
    void BuildMiniMap(const DungeonGenerator& baseDungeon);
    void DestroyDungeon();

    void Describe(Fields& fields) override;
};

/// Keeps a minimap in step with the generator on its object. It goes after the spawn point hook.
class ZorviMiniMapRebuilder : public DungeonEventListener {
public:
    Ref<ZorviMiniMapGenerator> miniMap;

    void Describe(Fields& fields) override;
    void OnPostDungeonBuild(DungeonGenerator& dungeon, const GridModel&) override { miniMap->BuildMiniMap(dungeon); }
    void OnDungeonDestroyed(DungeonGenerator&) override { miniMap->DestroyDungeon(); }
};

/// Carries the minimap's camera along with the hero, turns the hero's mark, and points an arrow at the portal.
class ZorviMiniMapCameraTracker : public Component {
public:
    /// The hero, and the part of it that turns.
    Ref<GameObject> trackingTransform;
    Ref<GameObject> trackingModelTransform;
    Ref<GameObject> baseDungeonTransform;
    Ref<GameObject> dotTransform;
    Ref<GameObject> warpPortalDirectionTransform;
    Ref<GameObject> warpPotal;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
};

/// Shows the minimap's camera in the Image on its object. The camera draws only while this is enabled.
class ZorviMiniMapView : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> camera;
};

}  // namespace zorvi
