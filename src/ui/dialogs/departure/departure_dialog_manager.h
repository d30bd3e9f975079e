#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// A floor that a run may begin on, and the gems that this costs.
struct StartLevel {
    int level;
    int needGemCount;
};

/// What the dungeon and the arena selection share: the choice of a start floor, and paying and setting out.
class DepartureDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    void ShowDialog() { Open(); }

protected:
    explicit DepartureDialogManager(std::span<const StartLevel> startLevels) : startLevels(startLevels) {}

    void AttachEvent() override;
    void SetUp() override;

    /// A floor that the character has not reached there gives way to the first.
    void Select(DungeonType dungeonType, int startLevel);
    /// Tells the player why not.
    virtual bool MayDepart() { return true; }
    /// Between paying and saving.
    virtual void OnDeparture() {}

    /// Shows or hides the button's lock, and lights or greys its caption and price.
    static void SetUnlocked(Button& button, bool isUnlocked);

    DungeonManager& Dungeons() const { return PlayerCharacter().DungeonManager; }

    const std::span<const StartLevel> startLevels;
    /// One for each of those; the heir binds them.
    std::vector<Ref<Button>> buttonStartLevelArray;
    DungeonType selectDungeonType = DungeonType::Dungeon_001;
    int selectStartLevel = 1;

private:
    void OnClickButtonDeparture();

    Ref<Button> buttonDeparture;
    Ref<Text> textOwnedGem;
};

}  // namespace zorvi
