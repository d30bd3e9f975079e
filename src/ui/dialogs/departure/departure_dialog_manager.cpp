/*
 * Runs the choice of a start floor and the departure for the dialogs that inherit from it. SetUp
 * labels the floor buttons, Select checks and stores the choice, and the departure button turns
 * that choice into a payment, a save and a scene change. The heir supplies the floors and the
 * buttons, which are matched by index and must be in the same order.
 */
#include "ui/dialogs/departure/departure_dialog_manager.h"

#include "foundation/util/formatting.h"
#include "ui/common/choice_colors.h"
#include "ui/scenes/zorvi_scene_loading_manager.h"

namespace zorvi {

void DepartureDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonDeparture, textOwnedGem);
}

void DepartureDialogManager::AttachEvent() {
    AttachCloseButton();
    OnEachClick(buttonStartLevelArray, [this](int index) { Select(selectDungeonType, startLevels[index].level); });
    buttonDeparture->onClick.Add([this] { OnClickButtonDeparture(); });
}

void DepartureDialogManager::SetUp() {
    for (size_t index = 0; const StartLevel& start : startLevels) {
        const Button& button = *buttonStartLevelArray.at(index++);
        button.Caption().SetText(fmt::format("{} F", start.level));
        // The price tag is optional: a button without one just shows its floor.
        if (const GameObject* cost = button.Object().FindChild("ImageGem/TextCost"))
            cost->Require<Text>().SetText(ZorviUtil::MultiplyMarkWithCommma(start.needGemCount));
    }
}

void DepartureDialogManager::Select(DungeonType dungeonType, int startLevel) {
    // One floor beyond the last completed one is open: with CompleteLevel 9, a start on floor 10
    // is allowed, while 11 is locked and falls back to 1.
    const int deepest = Dungeons().GetDungeonInfo(dungeonType)->CompleteLevel + 1;
    textOwnedGem->SetText(PlayerInfo().GemString());
    selectDungeonType = dungeonType;
    selectStartLevel = startLevel >= 1 && startLevel <= deepest ? startLevel : 1;
    for (size_t index = 0; const StartLevel& start : startLevels) {
        Button& button = *buttonStartLevelArray[index++];
        SetUnlocked(button, start.level <= deepest);
        button.Face().color = ChoiceColor(start.level == selectStartLevel);
    }
}

void DepartureDialogManager::SetUnlocked(Button& button, bool isUnlocked) {
    button.interactable = isUnlocked;
    // Unlike the parts below, which are skipped when absent, the lock must exist on every button
    // passed in.
    button.Object().FindChild("ImageLock")->SetActive(!isUnlocked);
    for (const char* path : {"Text", "ImageGem", "ImageGem/TextCost"})
        if (const GameObject* part = button.Object().FindChild(path))
            part->Require<Graphic>().color = LitColor(isUnlocked);
}

void DepartureDialogManager::OnClickButtonDeparture() {
    // A press while a scene is loading is ignored, so a departure under way is not paid for again.
    if (GetWorld().scenes.IsLoading() || !MayDepart()) return;
    const auto start = std::ranges::find(startLevels, selectStartLevel, &StartLevel::level);
    if (start == startLevels.end()) return Tell(KEY::MSG_TEMPLATE_NOT_SELECT_DUNGEON_FLOOR);
    if (!HasEnoughGem(start->needGemCount)) return;

    // The save comes after the payment, the heir's OnDeparture and the departure info, so all
    // three are in place when it is made.
    PlayerInfo().UseGem(start->needGemCount);
    OnDeparture();
    Dungeons().SetDepartureInfo(selectDungeonType, selectStartLevel);
    Game().Save(SavePoint::Dungeon);
    ZorviSceneLoadingManager::LoadScene(GetWorld(), "DungeonScene");
}

}  // namespace zorvi
