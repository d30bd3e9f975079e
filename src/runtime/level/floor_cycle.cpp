/*
 * Carries the game from one floor to the next. GenerateLevelProcess sets the order: park the hero,
 * record the finished level, cover the screen with the title, clear the old floor, build and
 * populate the new one, save, and open it. It is a coroutine that gives up a frame between the
 * heavy steps. `isChangingFloor` is set at its start and cleared in OpenFloor. The first floor
 * creates the hero, and later floors move the same body.
 */
#include "engine/physics/physics.h"
#include "foundation/co.h"
#include "foundation/consent/ads_manager.h"
#include "framework/weapons/projectile.h"
#include "runtime/character/abilities/zorvi_character_orientation_3d.h"
#include "runtime/level/level_audio.h"
#include "runtime/level/warp_potal_end.h"
#include "runtime/level/zorvi_drop_item.h"
#include "runtime/level/zorvi_level_manager.h"
#include "runtime/skills/ground_skill_without_damage.h"
#include "runtime/skills/zorvi_skill_caster.h"

namespace zorvi {
namespace {

/// Where the hero waits, out of everything's reach, while the next floor is built.
const Vec3 BETWEEN_FLOORS{0, -100, 0};

// Destroys the object that carries the component, not the root it was found under, so a portal
// goes while the dungeon place above it stays.
template <class T>
void DestroyAll(const World& world) {
    for (const GameObject* root : world.Roots())
        for (T* component : root->GetAllInChildren<T>()) component->Object().Destroy();
}

const Transform& PointTagged(const World& world, std::string_view tag) {
    const GameObject* point = world.FindWithTag(tag);
    if (!point) throw ResourceError(fmt::format("the floor has no point tagged \"{}\"", tag));
    return point->transform;
}

}  // namespace

// `isNextLevel` is false for the floor on which the scene opens. There is no hero to move then, no
// level to complete and nothing to clear. When it is true, `player` must already be set.
Task ZorviLevelManager::GenerateLevelProcess(bool isNextLevel) {
    isChangingFloor = true;
    DungeonManager& dungeons = Hero().DungeonManager;
    const DungeonInfo& dungeon = CurrentDungeon();
    if (isNextLevel) {
        MoveHero(BETWEEN_FLOORS);
        // Asked before the level is marked complete. After the final level nothing is torn down
        // and OpenFloor is not reached, so `isChangingFloor` stays true behind the clear dialog.
        if (dungeon.IsFinalLevel()) co_return EndDungeon();
        dungeons.CurrentDungeonLevelComplete();
        dungeons.UpdateDungeonBuildSeed();
    }
    co_await view->ShowDungeonTitle(dungeon.NameWithDifficulty(Hero().SelectDifficulty, true),
                                    dungeon.CurrentLevelString());
    // The title fully covers the screen by now, so the player does not see the old floor being
    // emptied.
    if (isNextLevel) {
        ClearFloor();
        co_await NextFrame();
    }
    floorBuilder->DestroyDungeon();
    // Gives the old floor a frame to leave the world before the build, whose validation counts
    // spawn points by tag.
    co_await NextFrame();

    view->ShowMiniMap(dungeon.IsNeedGenerateWarpPotal());
    while (!floorBuilder->GenerateDungeon(dungeons)) co_await NextFrame();
    // Needs the finished and turned floor, because the portal, the hero and the enemies are all
    // placed at world positions of tagged points.
    Populate();
    co_await NextFrame();

    player->Object().Require<ZorviCharacterOrientation3D>().InitCharacterDirection();
    view->SetDungeonCaption(dungeon.NameWithDifficultyAndLevel(Hero().SelectDifficulty, true));
    co_await NextFrame();

    // Saved only once hero and enemies are in place, and as a dungeon save, unlike the town saves
    // made at the endings.
    DataSaveProcess(true);
    // The opening floor shows no advertisement and neither does the final level. The manager may
    // be absent, hence the pointer test.
    if (AdsManager* ads = AdsManager::Instance(*this); ads && isNextLevel && !dungeon.IsFinalLevel())
        ads->InterstitialAdShow();
    OpenFloor();
}

void ZorviLevelManager::EndDungeon() {
    const DungeonInfo* next = Hero().DungeonManager.NextDungeonInfo();
    const auto backToTop = Guard([this] {
        AudioOf(*this).StopRepeatSound();
        view->LoadHomeScene();
    });
    view->ShowGameClear(backToTop, next ? next->Name() : "");
    // Switched off and not destroyed, so `player` still refers to an object while the dialog is
    // up.
    player->Object().SetActive(false);
}

void ZorviLevelManager::ClearFloor() {
    enemySpawner->RemoveAllEnemy();
    RemoveAllItem();
    RemoveAllSkillObject();
    RemoveNextStagePotal();
}

void ZorviLevelManager::RemoveAllItem() const {
    DestroyAll<ZorviDropItem>(GetWorld());
}

// An enemy's last shot goes too: the next floor is built in the same place, and it could meet the hero there.
void ZorviLevelManager::RemoveAllSkillObject() const {
    // Interrupted before the sweep, as a cast still running could put out new objects after it.
    player->Object().Require<ZorviSkillCaster>().Interrupt();
    DestroyAll<GroundSkillWithoutDamage>(GetWorld());
    DestroyAll<Projectile>(GetWorld());
}

void ZorviLevelManager::RemoveNextStagePotal() const {
    DestroyAll<WarpPotalEnd>(GetWorld());
}

void ZorviLevelManager::GenerateNextStagePotal() const {
    // The portal hangs under the place that all floors share and not under the floor itself, which
    // is why RemoveNextStagePotal looks for it separately.
    const Transform& point = PointTagged(GetWorld(), CO::TAG_SPAWN_POS_NEXT_STAGE_POTAL);
    GetWorld().Instantiate(nextStagePotalTemplate, point.Position(), point.Rotation(),
                           &floorBuilder->DungeonGeneratePlace());
}

void ZorviLevelManager::Populate() {
    if (CurrentDungeon().IsNeedGenerateWarpPotal()) GenerateNextStagePotal();
    const Transform& start = PointTagged(GetWorld(), CO::TAG_SPAWN_POS_PLAYER);
    // Must come before GenerateEnemy, which dereferences `player`. On the first floor it is null
    // and the body is created; afterwards the body is only moved.
    player ? MoveHero(start.Position()) : GeneratePlayer(start);
    enemySpawner->GenerateEnemy(Hero(), *player,
                                {.giveExp = Guard([this](int64_t exp) { GivePlayerEXP(exp); }),
                                 .bossDeath = Guard([this] { BeatBossEnemyProcess(); }),
                                 .arenaDeath = Guard([this] { BeatArenaEnemyProcess(); })});
}

// The proximity target, both minimap transforms and the camera are tied to this one body. They
// stay right on later floors because the hero is moved there and not created again.
void ZorviLevelManager::GeneratePlayer(const Transform& point) {
    GameObject& body = GetWorld().Instantiate(Hero().GetCharacterTemplatePath(), point.Position(), point.Rotation(),
                                              playerCharacterGeneratePlace);
    player = body.Require<ZorviCharacter>();
    player->InitPlayerCharacter(Hero(), Guard([this](const AutoSkillInfo& skill) { view->ExecuteAutoSkill(skill); }),
                                Guard([this] { RefreshPlayerInfoArea(); }), Guard([this] { GameOverProcess(); }));
    proximityManager->ZorviProximityTarget = body;
    miniMapCameraTracker->trackingTransform = body;
    miniMapCameraTracker->trackingModelTransform = body.Require<OrientationAbility>().model;
    virtualCamera->Follow(*Ref(body.FindChild("CameraTarget")));
}

// Every collider under the hero is told of the jump as well, so move him through here and do not
// set his position directly.
void ZorviLevelManager::MoveHero(Vec3 position) {
    player->GetTransform().SetPosition(position);
    for (Collider* collider : player->Object().GetAllInChildren<Collider>()) collider->Teleported();
}

void ZorviLevelManager::OpenFloor() {
    isChangingFloor = false;
    // Online, the title fades. Offline, it stays up and a time scale of 0 halts the game clock
    // behind the notice.
    view->CheckNetwork(Guard([this] { view->CloseDungeonTitle(); }), Guard([this] { GetWorld().time.scale = 0; }));
    RefreshPlayerInfoArea();
    PlayDungeonBGM();
}

}  // namespace zorvi
