/*
 * Offers the return to town or a revival paid in gems. Both actions are stored as members instead
 * of being handed to Open, because the button pressed decides which one is raised.
 */
#include "ui/dialogs/run_ends/game_over_dialog_manager.h"

#include "foundation/co.h"
#include "foundation/util/formatting.h"
#include "model/event.h"

namespace zorvi {

void GameOverDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonBackToTop, buttonReborn, textContent, textRebornCost, textOwnedGem);
}

void GameOverDialogManager::AttachEvent() {
    buttonReborn->onClick.Add([this] { OnClickButtonReborn(); });
    buttonBackToTop->onClick.Add([this] {
        CloseDialog();
        Raise(actionBackToTop);
    });
}

// These texts rest on constants alone, so they need no update when the dialog opens, unlike the
// owned gems that OnOpen reads.
void GameOverDialogManager::LocalizeUI() {
    textContent->SetText(
        Texts().Format(KEY::GAME_OVER_DEATH_PENALTY, {{CO::MSG_REPLACE_KEY_NUMBER, CO::DEATH_PENALTY_RATE_EXP}}));
    textRebornCost->SetText(ZorviUtil::MultiplyMarkWithCommma(CO::REBORN_NEED_GEM_COUNT));
}

void GameOverDialogManager::ShowDialog(Action actBackToTop, Action actReborn) {
    actionBackToTop = std::move(actBackToTop);
    actionReborn = std::move(actReborn);
    Open();
}

void GameOverDialogManager::OnClickButtonReborn() {
    // With too few gems nothing is spent and the dialog stays open.
    if (!HasEnoughGem(CO::REBORN_NEED_GEM_COUNT)) return;
    PlayerInfo().UseGem(CO::REBORN_NEED_GEM_COUNT);
    Game().Save(SavePoint::Slots);
    CloseDialog();
    Raise(actionReborn);
}

}  // namespace zorvi
