/*
 * Holds the flow for dialogs that spend points on a working copy. The heir supplies the copy
 * through Commit, InitPoints, StartOver and HasPendingPoints, and this class decides when they are
 * called. Deciding and resetting both save if in town and end in StartOver, so the widgets show a
 * fresh copy.
 */
#include "ui/dialogs/growth/points_dialog.h"

#include "foundation/util/formatting.h"
#include "foundation/util/scene_helpers.h"
#include "ui/common/safe_area.h"

namespace zorvi {

void PointsDialog::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, buttonClose);
    playerInfoAreaManager = fields.Resolve<PlayerInfoAreaManager>("PlayerInfoArea");
    // The names are put together from the kind: "Skill" gives buttonDecideSkill,
    // buttonInitSkillPoint and textRemainingSkillPoints.
    fields.Bind(fmt::format("buttonDecide{}", terms.kind), buttonDecide);
    fields.Bind(fmt::format("buttonReset{}", terms.kind), buttonReset);
    fields.Bind(fmt::format("buttonInit{}Point", terms.kind), buttonInit);
    fields.Bind(fmt::format("textRemaining{}Points", terms.kind), textRemaining);
    fields.Bind(fmt::format("textInit{}Cost", terms.kind), textInitCost);
}

void PointsDialog::AdjustSceneObjectByNotch() {
    ShrinkToSafeArea(*canvasDialog, "ImageDialog");
}

void PointsDialog::AttachEvent() {
    buttonDecide->onClick.Add([this] { OnClickDecide(); });
    buttonReset->onClick.Add([this] { StartOver(); });
    buttonInit->onClick.Add([this] { OnClickInit(); });
    buttonClose->onClick.Add([this] { OnClickClose(); });
}

void PointsDialog::OnClose() {
    playerInfoAreaManager->LiftOver(nullptr);
    // Closing may have discarded pending points, so the bar is refreshed from the character.
    playerInfoAreaManager->RefreshPlayerInfoArea();
}

bool PointsDialog::IsInDungeon() const {
    return ZorviUtil::IsDungeonScene(GetWorld());
}

void PointsDialog::RecoverOutsideDungeon(StatusManager& status) const {
    if (!IsInDungeon()) status.FullRecovery();
}

void PointsDialog::RefreshPoints(int remaining) {
    textRemaining->SetText(std::to_string(remaining));
    textInitCost->SetText(ZorviUtil::MultiplyMarkWithCommma(InitCost()));
    buttonDecide->interactable = buttonReset->interactable = HasPendingPoints();
}

int PointsDialog::InitCost() const {
    // The member pointer picks this kind's own flag in the profile, so each kind of points has its
    // own free reset.
    return PlayerCharacter().*terms.isUsedFreeReset ? terms.gemCount : 0;
}

void PointsDialog::OnClickDecide() {
    Commit();
    // Follows Commit, so the recovery comes after the new points have reached the character.
    RecoverOutsideDungeon(*PlayerCharacter().StatusManager);
    SaveIfInTown();
    StartOver();
}

void PointsDialog::OnClickInit() {
    if (IsInDungeon()) return Tell(terms.cannotInit);
    if (!HasEnoughGem(InitCost())) return;
    Ask(InitCost() > 0 ? terms.confirmInit : KEY::MSG_TEMPLATE_FREE_INIT, [this] { PayAndInit(); });
}

void PointsDialog::PayAndInit() {
    // Pay before setting the flag, since InitCost reads it. With a gemCount of 100, the first
    // reset costs 0 and the next 100; in the other order the first would cost 100 too.
    PlayerInfo().UseGem(InitCost());
    PlayerCharacter().*terms.isUsedFreeReset = true;
    InitPoints();
    // Needs no check for the dungeon, because OnClickInit has already refused there.
    PlayerCharacter().StatusManager->FullRecovery();
    SaveIfInTown();
    StartOver();
}

void PointsDialog::OnClickClose() {
    if (!HasPendingPoints()) return CloseDialog();
    Ask(terms.confirmClose, [this] { CloseDialog(); });
}

}  // namespace zorvi
