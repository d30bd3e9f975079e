/*
 * Fits the shared departure dialog to the arena, with a table of start floors at a single price,
 * texts for the rules and a minimum player level. The base class handles selection and payment,
 * and calls back MayDepart before charging gems and OnDeparture after it.
 */
#include "ui/dialogs/departure/select_arena_dialog_manager.h"

#include "foundation/co.h"
#include "foundation/util/formatting.h"

namespace zorvi {
namespace {

constexpr int PRICE = CO::ARENA_START_NEED_GEM_COUNT;

// The length comes from its own constant. A row too many fails to compile, while a row too few
// leaves a last entry of floor 0 and price 0, so change both together.
constexpr std::array<StartLevel, CO::ARENA_START_LEVEL_COUNT> ARENA_START_LEVELS = {{
    {CO::ARENA_START_LEVEL_TYPE_01, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_02, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_03, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_04, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_05, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_06, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_07, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_08, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_09, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_10, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_11, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_12, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_13, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_14, PRICE},
    {CO::ARENA_START_LEVEL_TYPE_15, PRICE},
}};

}  // namespace

// The base keeps a span, not a copy. That works because the table has static storage and outlives
// the dialog.
SelectArenaDialogManager::SelectArenaDialogManager() : DepartureDialogManager(ARENA_START_LEVELS) {}

void SelectArenaDialogManager::Describe(Fields& fields) {
    DepartureDialogManager::Describe(fields);
    BIND(fields, textConditionDescription, textMonsterDescription, textBestScore, textArenaCost);
    fields.Bind("buttonArenaStartLevelArray", buttonStartLevelArray);
}

void SelectArenaDialogManager::LocalizeUI() {
    textArenaCost->SetText(ZorviUtil::MultiplyMarkWithCommma(PRICE));
    textConditionDescription->SetText(Texts().Format(KEY::CAPTION_DESCRIPTION_ARENA_CONDITION,
                                                     {{CO::MSG_REPLACE_KEY_NUMBER, CO::ARENA_NEED_PLAYER_LEVEL}}));
    // The format {:g} drops trailing zeros: a rate of 1.5 reads "1.5", and 2.0 reads "2".
    textMonsterDescription->SetText(
        Texts().Format(KEY::CAPTION_DESCRIPTION_ARENA_MONSTER,
                       {{CO::MSG_REPLACE_KEY_NUMBER_1, fmt::format("{:g}", CO::ARENA_MODE_EXP_UP_RATE)},
                        {CO::MSG_REPLACE_KEY_NUMBER_2, fmt::format("{:g}", CO::ARENA_MODE_EQUIP_DROP_UP_RATE)}}));
}

void SelectArenaDialogManager::OnOpen() {
    // The last start floor belongs to whichever dungeon was chosen last, so it is reused only if
    // that was the arena. Otherwise the choice begins at floor 1.
    const bool wasLastHere = Dungeons().LastSelectedDungeonType == DungeonType::Arena;
    Select(DungeonType::Arena, wasLastHere ? Dungeons().LastSelectedStartLevel : 1);
    textBestScore->SetText(fmt::format("{} F", Dungeons().GetDungeonInfo(DungeonType::Arena)->ReachedLevel()));
}

// Runs before the gem check, so a character below the level hears about the level first, whatever
// gems the player has.
bool SelectArenaDialogManager::MayDepart() {
    if (PlayerCharacter().StatusManager->Level >= CO::ARENA_NEED_PLAYER_LEVEL) return true;
    Tell(KEY::MSG_ERROR_LV_NOT_ENOUGH_ARENA);
    return false;
}

}  // namespace zorvi
