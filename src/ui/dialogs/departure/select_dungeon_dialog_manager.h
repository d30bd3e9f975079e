#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "ui/dialogs/departure/departure_dialog_manager.h"

namespace zorvi {

/// The fourteen dungeons as cards, and the floors that the chosen one can be entered on.
class SelectDungeonDialogManager : public DepartureDialogManager {
public:
    SelectDungeonDialogManager();

    void Describe(Fields& fields) override;

private:
    void AttachEvent() override;
    void OnOpen() override;
    void SelectDungeon(DungeonType dungeonType, int startLevel);
    void RefreshDungeonButton(Button& card, DungeonType dungeonType);

    std::vector<Ref<Button>> buttonDungeonArray;
    Ref<ScrollView> dungeonList;
};

}  // namespace zorvi
