#pragma once

#include "runtime/level/zorvi_level_manager.h"
#include "support/slaying.h"
#include "support/started_game.h"

namespace zorvi {

/// Notes what the floor driver asks of the user interface.
struct RecordingLevelView : LevelView {
    Task ShowDungeonTitle(std::string name, std::string floorNo) override;
    void CloseDungeonTitle() override { isTitleShown = false; }
    void CheckNetwork(Action connected, Action notConnected) override { isOnline ? connected() : notConnected(); }
    void SetDungeonCaption(const std::string& text) override { caption = text; }
    void ShowMiniMap(bool isShown) override { isMiniMapShown = isShown; }
    void ShowBloodFrame(bool isShown) override { isBloodFrameShown = isShown; }
    void RefreshPlayerInfoArea() override {}
    void PopupTop(const std::string& message) override { top.push_back(message); }
    void PopupCenter(const std::string& message) override { center.push_back(message); }
    void ExecuteAutoSkill(const AutoSkillInfo&) override {}
    void RemoveAllBuffIconFromBuffIconArea() override {}
    void ShowGameOver(Action, Action onReborn) override { reborn = std::move(onReborn); }
    void ShowGameClear(Action, const std::string& name) override { nextDungeon = name; }
    void LoadHomeScene() override {}

    bool isOnline = true, isTitleShown = false, isMiniMapShown = false, isBloodFrameShown = false;
    std::string caption;
    std::vector<std::string> top, center;
    Action reborn;
    std::optional<std::string> nextDungeon;
};

/// The started game with the dungeon's world in it. Enemies are all plain brawlers.
class DungeonVisit : public support::StartedGame {
public:
    explicit DungeonVisit(KeyValueStore* store = nullptr);

    DungeonManager& Dungeons() { return Hero().DungeonManager; }
    /// A floor below 1 means the last.
    void Depart(DungeonType type, int floor);
    /// Runs until the floor departed to stands.
    void Enter();

    ZorviLevelManager& Level() const { return *FindComponent<ZorviLevelManager>(); }
    ZorviCharacter& Body() const { return *Level().PlayerZorviCharacter(); }
    std::vector<ZorviCharacter*> Enemies() const;

    static void Slay(ZorviCharacter& victim, ZorviCharacter& killer) { support::Slay(victim, killer); }
    /// Puts the hero into the portal, and runs until the floor has changed or the dungeon is over.
    void TakePortal();

    RecordingLevelView& ui = Create("View").Add<RecordingLevelView>();
};

}  // namespace zorvi
