/*
 * Lets the player pick a dungeon card and a start floor. Opening the dialog and clicking a card
 * both lead to SelectDungeon, which has the base class store the choice and then redraws the cards
 * from it. Card positions and dungeon types differ because of the arena, so TypeOfCard translates
 * between them.
 */
#include "ui/dialogs/departure/select_dungeon_dialog_manager.h"

#include "engine/widgets/controls/slider.h"
#include "foundation/co.h"
#include "ui/common/choice_colors.h"

namespace zorvi {
namespace {

constexpr std::array<StartLevel, CO::DUNGEON_START_LEVEL_COUNT> START_LEVELS = {{
    {CO::DUNGEON_START_LEVEL_TYPE_01, CO::DUNGEON_START_LEVEL_TYPE_01_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_02, CO::DUNGEON_START_LEVEL_TYPE_02_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_03, CO::DUNGEON_START_LEVEL_TYPE_03_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_04, CO::DUNGEON_START_LEVEL_TYPE_04_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_05, CO::DUNGEON_START_LEVEL_TYPE_05_NEED_GEM_COUNT},
    {CO::DUNGEON_START_LEVEL_TYPE_06, CO::DUNGEON_START_LEVEL_TYPE_06_NEED_GEM_COUNT},
}};

/// The arena lies among the dungeons' types, but has no card.
DungeonType TypeOfCard(int card) {
    // Cards from the arena's position onwards move up by one. If the arena's value were 3, cards 0
    // to 2 would keep their numbers and card 3 would stand for type 4.
    return static_cast<DungeonType>(card < static_cast<int>(DungeonType::Arena) ? card : card + 1);
}

GameObject& Part(const Button& card, std::string_view name) {
    return *Ref(card.Object().FindDescendant(name));
}

void ShowProgress(const Button& card, const DungeonInfo& dungeon) {
    // Capped so that neither the bar nor the text goes past the end. With 12 of 50 floors
    // completed, the bar stands at 0.24 and the text reads "12 / 50 F". The casts keep the
    // division from being cut down to whole numbers.
    const int completed = std::min(dungeon.CompleteLevel, dungeon.MaxLevel);
    Part(card, "Progress")
        .Require<Slider>()
        .SetValue(static_cast<float>(completed) / static_cast<float>(dungeon.MaxLevel));
    Part(card, "TextProgress").Require<Text>().SetText(fmt::format("{} / {} F", completed, dungeon.MaxLevel));
    Part(card, "ImageShard").SetActive(dungeon.IsCompleteAllLevel());
}

}  // namespace

SelectDungeonDialogManager::SelectDungeonDialogManager() : DepartureDialogManager(START_LEVELS) {}

void SelectDungeonDialogManager::Describe(Fields& fields) {
    DepartureDialogManager::Describe(fields);
    BIND(fields, buttonDungeonArray, dungeonList);
    fields.Bind("buttonDugeonStartLevelArray", buttonStartLevelArray);
}

void SelectDungeonDialogManager::AttachEvent() {
    DepartureDialogManager::AttachEvent();
    // The start floor is read at the time of the click, so it carries over to the new dungeon.
    // Select resets it to 1 if that dungeon has not been completed far enough.
    OnEachClick(buttonDungeonArray, [this](int card) { SelectDungeon(TypeOfCard(card), selectStartLevel); });
}

void SelectDungeonDialogManager::OnOpen() {
    // The arena has no card here, so a last visit there opens the first dungeon at floor 1.
    if (Dungeons().LastSelectedDungeonType == DungeonType::Arena)
        SelectDungeon(DungeonType::Dungeon_001, 1);
    else
        SelectDungeon(Dungeons().LastSelectedDungeonType, Dungeons().LastSelectedStartLevel);
}

void SelectDungeonDialogManager::SelectDungeon(DungeonType dungeonType, int startLevel) {
    // Must come before the loop: the cards compare themselves with the selectDungeonType that this
    // sets. All of them are redrawn, so the card chosen before loses its highlight.
    Select(dungeonType, startLevel);
    for (int card = 0; card < std::ssize(buttonDungeonArray); ++card)
        RefreshDungeonButton(*buttonDungeonArray[card], TypeOfCard(card));
}

void SelectDungeonDialogManager::RefreshDungeonButton(Button& card, DungeonType dungeonType) {
    const DungeonInfo& dungeon = *Dungeons().GetDungeonInfo(dungeonType);
    const bool isUnlocked = Dungeons().IsUnlock(static_cast<int>(dungeonType));
    const bool isSelected = dungeonType == selectDungeonType;
    SetUnlocked(card, isUnlocked);
    card.Face().color = ChoiceColor(isSelected);
    // A locked dungeon keeps its name hidden behind a fixed caption, and its details are switched
    // off below.
    Part(card, "Text").Require<Text>().SetText(isUnlocked ? dungeon.Name() : CO::LOCKED_DUNGEON_NAME);
    Part(card, "ImagePicture").Require<Image>().color = LitColor(isUnlocked);
    Part(card, "Details").SetActive(isUnlocked);
    Part(card, "ImageSelect").SetActive(isSelected);
    ShowProgress(card, dungeon);
    if (isSelected) dungeonList->ScrollIntoView(card.Object());
}

}  // namespace zorvi
