#include "model/zorvi_game_manager.h"
#include "runtime/level/door_gates.h"
#include "runtime/level/level_audio.h"
#include "runtime/level/zorvi_level_manager.h"

// The hero and the last enemy can fall together. The clear then stands and is saved, the gate opens, and the
// game-over dialog and its music have the screen until the player chooses.

namespace zorvi {
namespace {

// In game seconds.
constexpr float GAME_OVER_DELAY = 2;
constexpr float CLEAR_DELAY = 2;
constexpr float SLOW_MOTION_SECONDS = 0.5f;
constexpr float SLOW_MOTION_SCALE = 0.2f;

}  // namespace

void ZorviLevelManager::GameOverProcess() {
    Hero().BuffManager.RemoveTimeLimitBuff();
    view->RemoveAllBuffIconFromBuffIconArea();
    ZorviGameManager::Of(*this).PlayerInfo().GiveDeathPenalty();
    Hero().StatusManager->GiveDeathPenalty();
    RefreshPlayerInfoArea();
    DataSaveProcess(false);
    AudioOf(*this).FadeBGM(FadeType::FadeOut);
    StartTask(ShowGameOverSoon());
}

Task ZorviLevelManager::ShowGameOverSoon() {
    co_await Seconds(GAME_OVER_DELAY);
    AudioOf(*this).FadeBGM(FadeType::FadeIN, BGMType::GameOver);
    view->ShowGameOver(Guard([this] { view->LoadHomeScene(); }), Guard([this] { RevivePlayerCharacterProcess(); }));
}

void ZorviLevelManager::RevivePlayerCharacterProcess() {
    PlayDungeonBGM();
    player->Health().Revive();
}

void ZorviLevelManager::BeatBossEnemyProcess() {
    StartTask(CelebrateClear());
}

void ZorviLevelManager::BeatArenaEnemyProcess() {
    StartTask(CheckArena());
}

Task ZorviLevelManager::CheckArena() {
    // Death is announced before the status loses its HP.
    co_await NextFrame();
    const auto isAlive = [](const auto& enemy) { return enemy->StatusManager->HP() > 0; };
    if (std::ranges::any_of(DungeonEnemyCharacterManager().Items, isAlive)) co_return;
    OpenGate();
    if (CurrentDungeon().IsFinalLevel()) co_await CelebrateClear();
}

Task ZorviLevelManager::CelebrateClear() {
    if (std::exchange(isCleared, true)) co_return;
    Hero().DungeonManager.CurrentDungeonLevelComplete();
    // A fallen hero's player may leave for town before the save below.
    IsHeroDead() ? DataSaveProcess(false) : AudioOf(*this).StopBGM();

    GetWorld().time.scale = SLOW_MOTION_SCALE;
    co_await Seconds(SLOW_MOTION_SECONDS);
    GetWorld().time.scale = 1;
    co_await Seconds(CLEAR_DELAY - SLOW_MOTION_SECONDS);

    DataSaveProcess(false);
    OpenGate();
    if (!IsHeroDead()) PlayDungeonBGM();
}

void ZorviLevelManager::OpenGate() {
    Ref(GetWorld().FindComponent<DoorGateManagerBase>())->MoveDoor(true);
}

}  // namespace zorvi
