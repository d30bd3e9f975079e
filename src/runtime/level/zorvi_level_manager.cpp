/*
 * Ties the level manager to its scene and holds the steps that the floor cycle and the endings
 * share: experience, the info area, music and saving. OnStart has to find the view and subscribe
 * to rewards before it starts GenerateLevelProcess, which uses the view for its title. The music
 * and the blood frame are chosen from the state at the moment of the call, so callers change the
 * state first.
 */
#include "runtime/level/zorvi_level_manager.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "foundation/co.h"
#include "model/zorvi_game_manager.h"
#include "runtime/character/kill_reward.h"
#include "runtime/level/level_audio.h"
#include "runtime/level/zorvi_drop_item.h"

namespace zorvi {
namespace {

constexpr int EXP_FACTOR = 2;

}  // namespace

// The lookup goes by the object's name, so renaming that object in the scene ends in this
// exception.
ZorviLevelManager& ZorviLevelManager::Of(const Component& asker) {
    const GameObject* object = asker.GetWorld().Find("ZorviLevelManager");
    if (!object) throw std::logic_error("the scene has no ZorviLevelManager");
    return object->Require<ZorviLevelManager>();
}

PlayerCharacter& ZorviLevelManager::Hero() const {
    return ZorviGameManager::Of(*this).CurrentPlayerCharacter();
}

void ZorviLevelManager::Describe(Fields& fields) {
    BIND(fields, floorBuilder, enemySpawner, proximityManager, miniMapCameraTracker, virtualCamera,
         playerCharacterGeneratePlace);
    FIELDS(fields, nextStagePotalTemplate);
}

void ZorviLevelManager::OnStart() {
    view = GetWorld().FindComponent<LevelView>();
    if (!view) throw std::logic_error("the scene has no LevelView");
    Layers& layers = GetWorld().layers;
    // Attacks and ground are set not to meet, so the floor itself does not stop an attack.
    GetWorld().Get<Physics>().SetLayersMeet(layers.Index("Attacks"), layers.Index(DungeonFloor::GROUND_LAYER), false);
    GetWorld().events.Subscribe<RewardDropped>(
        *this, [](const RewardDropped& drop) { GenerateItem(drop.source, drop.item, drop.counts); });
    // Applied once for the scene and not per floor, since GenerateLevelProcess does not repeat it.
    floorBuilder->SetLightingAndFogSettings(CurrentDungeon());
    StartTask(GenerateLevelProcess(false));
}

void ZorviLevelManager::GivePlayerEXP(int64_t exp) {
    const TextManager& texts = GetWorld().Get<TextManager>();
    PlayerStatusManager& status = *Hero().StatusManager;
    // Multiplied before both the popup and the credit, so they agree: 150 from an enemy is shown
    // and added as 300.
    exp *= EXP_FACTOR;
    view->PopupTop(texts.Format(KEY::MSG_TEMPLATE_GET_EXP, {{CO::MSG_REPLACE_KEY_NUMBER, std::to_string(exp)}}));
    status.IncExp(exp);
    view->RefreshPlayerInfoArea();
    // One large gain can pass several levels, and each gets its own effect and popup. The loop
    // relies on IncLevel bringing IsLevelUP to false in the end.
    while (status.IsLevelUP()) {
        status.IncLevel();
        player->LevelUpProcess();
        view->PopupTop(texts.Get(KEY::MSG_TEMPLATE_LEVEL_UP));
    }
}

void ZorviLevelManager::RefreshPlayerInfoArea() {
    view->RefreshPlayerInfoArea();
    RefreshBloodFrame();
}

void ZorviLevelManager::RefreshBloodFrame() {
    // Also hides the frame once HP is out of danger, so it needs a call after healing as well as
    // after damage.
    view->ShowBloodFrame(Hero().StatusManager->IsDangerousHP());
}

void ZorviLevelManager::PlayDungeonBGM() {
    const DungeonInfo& dungeon = CurrentDungeon();
    // A cleared dungeon comes before the boss test. Otherwise the boss music would return after
    // the boss has fallen, or when the hero revives after the clear.
    if (isCleared)
        AudioOf(*this).PlayBGM(BGMType::GameClear);
    else if (dungeon.IsBossStage())
        AudioOf(*this).PlayBGM(BGMType::Boss);
    else
        AudioOf(*this).PlayBGM(BGMType::Dungeon, static_cast<int>(dungeon.DungeonType));
}

// Needs `player`, which is null until the first floor has been populated.
bool ZorviLevelManager::IsHeroDead() const {
    return player->Health().IsDead();
}

void ZorviLevelManager::DataSaveProcess(bool isInDungeon) {
    ZorviGameManager::Of(*this).Save(isInDungeon ? SavePoint::Dungeon : SavePoint::Town);
}

}  // namespace zorvi
