#pragma once

#include "ui/dialogs/departure/departure_dialog_manager.h"

namespace zorvi {

/// The arena's rules, the character's best floor there, and the floors that it can be entered on, all at one price.
class SelectArenaDialogManager : public DepartureDialogManager {
public:
    SelectArenaDialogManager();

    void Describe(Fields& fields) override;

private:
    void LocalizeUI() override;
    void OnOpen() override;
    bool MayDepart() override;
    void OnDeparture() override { PlayerCharacter().QuestManager.ChallengeDungeon(DungeonType::Arena); }

    Ref<Text> textConditionDescription, textMonsterDescription, textBestScore, textArenaCost;
};

}  // namespace zorvi
