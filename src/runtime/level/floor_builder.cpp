/*
 * Puts up and removes the ground of a floor. GenerateDungeon either instantiates a ready arena or
 * boss stage or lets the generator build from a seed, then points `floor` at the result. Building
 * happens on an unturned parent, and the turn comes last. DestroyDungeon has to run before the
 * next floor is built, because a `stage` that is still set decides where `floor` comes from.
 */
#include "runtime/level/floor_builder.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/co.h"
#include "foundation/util/debug_message.h"

namespace zorvi {

void FloorBuilder::Describe(Fields& fields) {
    generator = Object().Require<DungeonGenerator>();
    BIND(fields, directionalLight, fogRenderer);
}

void FloorBuilder::SetLightingAndFogSettings(const DungeonInfo& info) {
    directionalLight->color = info.DirectionalLightColor;
    directionalLight->intensity = info.DirectionalLightIntensity;
    fogRenderer->material.SetColor("_Color", info.FogColor);
    fogRenderer->material.SetFloat("_IntersectionThresholdMax", info.FogIntensity);
    fogRenderer->material.SetFloat("_Alpha", info.FogAlpha);

    // Only these three palette names matter here. A theme that lacks one leaves the light's
    // present value in place.
    for (const auto& [name, color] : DungeonTheme::Load(GetWorld().resources, info.GetDungeonThemePath()).palette) {
        if (name == "ambientSky") directionalLight->sky = color;
        if (name == "ambientGround") directionalLight->ground = color;
        if (name == "ambientRim") directionalLight->rim = color;
    }
}

bool FloorBuilder::GenerateDungeon(DungeonManager& dungeons) {
    const DungeonInfo& info = dungeons.CurrentDungeonInfo();
    GameObject& place = DungeonGeneratePlace();
    // Undoes the turn left by the previous floor, so that each build starts from the same
    // orientation.
    place.transform.SetLocalRotation(NO_ROTATION);
    generator->theme = info.GetDungeonThemePath();
    if (info.IsArena() || info.IsBossStage()) {
        // The arena wins when a dungeon is flagged as both.
        const std::string path = info.IsArena() ? info.GetArenaLevelTemplatePath() : info.GetBossLevelTemplatePath();
        stage = GetWorld().Instantiate(path, &place);
    } else if (!GenerateOrdinaryFloor(dungeons)) {
        return false;
    }
    // A leftover `stage` would hide a newly generated floor here.
    floor = stage ? stage->GetInChildren<DungeonFloor>() : generator->Floor();
    place.transform.SetLocalRotation(Turn(CO::DUNGEON_GENERATE_PLACE_ROTATE_ANGLE_Y));
    // The turn has just moved everything under the place, so physics is brought up to date before
    // the caller puts anyone on the floor.
    GetWorld().Get<Physics>().SyncTransforms();
    return true;
}

void FloorBuilder::DestroyDungeon() {
    generator->DestroyDungeon();
    // Cleared and destroyed in one step, so `stage` does not outlive its object. The null test
    // covers generated floors, which have no stage.
    if (stage) std::exchange(stage, nullptr)->Destroy();
    floor = nullptr;
}

bool FloorBuilder::GenerateOrdinaryFloor(DungeonManager& dungeons) {
    // Checked before the first build, so the seed stored in the manager is also the one tried
    // first.
    if (!dungeons.IsCorrectDungeonSeed(dungeons.DungeonBuildSeed)) dungeons.UpdateDungeonBuildSeed();
    generator->config.seed = dungeons.DungeonBuildSeed;
    for (int build = 0; build < CO::MAX_BUILD_DUNGEON_FAILED_COUNT; ++build) {
        generator->Build();
        if (IsValid(dungeons)) return true;
        // The exchange installs the next seed and returns the one that failed. If 7 fails and 42
        // is offered, the message reads "seed 7 built no valid floor, trying 42". Only the
        // generator's seed changes here, not the manager's.
        const uint32_t failed = std::exchange(generator->config.seed, dungeons.GetSuccessDungeonSeed());
        ZorviUtil::DebugMessage(fmt::format("seed {} built no valid floor, trying {}", failed, generator->config.seed));
    }
    ZorviUtil::DebugMessage(" ▲△▲△ dungeon build failed count max ▲△▲△");
    return false;
}

bool FloorBuilder::IsValid(const DungeonManager& dungeons) const {
    // The count covers the whole world, so spawn points left over from an earlier floor would be
    // counted too.
    const auto enemyPoints = static_cast<int>(GetWorld().FindAllWithTag(CO::TAG_SPAWN_POS_ENEMY).size());
    return dungeons.ValidateDungeonModel(enemyPoints, generator->Floor()->Model().FindFurthestRooms().has_value());
}

}  // namespace zorvi
