/*
 * Keeps the pending raises as incPoint on the rows and never in the character until Commit.
 * ApplyPendingPoints adds them to whichever status manager it is given: a throwaway clone for
 * display, or the character's own to make them final. Each step on a row, and a repeating timer
 * while the dialog is open, leads to RefreshStatusArea, which redraws everything from a new clone.
 */
#include "ui/dialogs/growth/status_dialog_manager.h"

#include "foundation/co.h"

namespace zorvi {

StatusDialogManager::StatusDialogManager()
    : PointsDialog({.kind = "Status",
                    .isUsedFreeReset = &PlayerProfile::IsUsedFreeStatusReset,
                    .gemCount = CO::INIT_STATUS_NEED_GEM_COUNT,
                    .cannotInit = KEY::MSG_TEMPLATE_ERROR_CANNOT_INIT_STATUS,
                    .confirmInit = KEY::MSG_TEMPLATE_CONFIRM_INIT_STATUS,
                    .confirmClose = KEY::MSG_TEMPLATE_CONFIRM_STATUS_DIALOG_CLOSE}) {}

void StatusDialogManager::Describe(Fields& fields) {
    PointsDialog::Describe(fields);
    BIND(fields, textDescriptionSTR, textDescriptionDEX);
    // The rows are collected from the children, not bound by name, so nothing here depends on
    // their number or order.
    for (auto* row : Object().GetAllInChildren<BaseStatusRow>()) baseRows.emplace_back(row);
    for (auto* row : Object().GetAllInChildren<DerivedStatusRow>()) derivedRows.emplace_back(row);
}

void StatusDialogManager::AttachEvent() {
    PointsDialog::AttachEvent();
    for (const Ref<BaseStatusRow>& row : baseRows)
        row->OnChange([this, row](int value) {
            // The limits are kept by the row's buttons, which Show enables or disables. The
            // refresh must therefore follow each change at once, before a held button repeats.
            row->incPoint += value;
            RefreshStatusArea();
        });
}

void StatusDialogManager::LocalizeUI() {
    const std::string& bow = Texts().Get(KEY::CAPTION_WEAPON_TYPE_BOW);
    textDescriptionSTR->SetText(
        Texts().Format(KEY::CAPTION_DESCRIPTION_STATUS_STR, {{CO::MSG_REPLACE_KEY_STRING, bow}}));
    textDescriptionDEX->SetText(
        Texts().Format(KEY::CAPTION_DESCRIPTION_STATUS_DEX, {{CO::MSG_REPLACE_KEY_STRING, bow}}));
}

void StatusDialogManager::OnOpen() {
    playerInfoAreaManager->LiftOver(canvasDialog);
    StartOver();
    RefreshEverySecond([this] { RefreshStatusArea(); });
}

bool StatusDialogManager::HasPendingPoints() const {
    // incPoint does not go below zero, since the button that lowers it works only while it is
    // positive.
    return std::ranges::any_of(baseRows, [](const auto& row) { return row->incPoint > 0; });
}

void StatusDialogManager::Commit() {
    // The rows keep their incPoint, so StartOver has to come before the next refresh, or the same
    // raises would be added again on top of the committed ones.
    ApplyPendingPoints(*PlayerCharacter().StatusManager);
    PlayerCharacter().SkillManager.UpdateExecuteBuffSkillContents();
}

void StatusDialogManager::InitPoints() {
    PlayerCharacter().StatusManager->InitStatusPoint();
}

void StatusDialogManager::StartOver() {
    for (const auto& row : baseRows) row->incPoint = 0;
    RefreshStatusArea();
}

void StatusDialogManager::ApplyPendingPoints(PlayerStatusManager& status) const {
    for (const auto& row : baseRows) status.IncStatusPoint(row->type, row->incPoint);
}

// The copy is taken anew each time: behind the dialog the dungeon goes on, with its wounds, buffs and levels.
void StatusDialogManager::RefreshStatusArea() {
    const PlayerStatusManager& committed = *PlayerCharacter().StatusManager;
    const auto tmpStatusManager = committed.Clone();
    // Must come before the raises, so that changing the copy does not reach listeners meant for
    // the character.
    tmpStatusManager->ClearEvents();
    ApplyPendingPoints(*tmpStatusManager);
    RecoverOutsideDungeon(*tmpStatusManager);

    for (const auto& row : baseRows) row->Show(*tmpStatusManager);
    // Derived rows get both managers, because they light up by comparing the two.
    for (const auto& row : derivedRows) row->Show(*tmpStatusManager, committed);
    RefreshPoints(tmpStatusManager->RemainingStatusPoint);
    // The copy lives only until this method returns, so the pointer is good for this call alone.
    playerInfoAreaManager->RefreshPlayerInfoArea(tmpStatusManager.get());
}

}  // namespace zorvi
