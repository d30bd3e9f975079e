/*
 * Carries a refining attempt from the question through payment and outcome to the paid repair.
 * Refine settles and commits the result before the effect is played. A failure goes through Break,
 * which notes where the item was and removes it, to OfferRepair when the effect calls back; Repair
 * then puts the item back from that note. CloseRepairPanel wipes the note, and with it the chance
 * of a repair.
 */
#include "ui/dialogs/item_list/item_refiner.h"

#include "foundation/co.h"
#include "foundation/util/formatting.h"
#include "ui/effects/ui_effect_manager.h"

namespace zorvi {
namespace {

constexpr int CERTAIN = 100;
constexpr Color SAFE_COLOR = Color::FromRgb(0x8FE08A);
constexpr Color RISKY_COLOR = Color::FromRgb(0xFF9A4A);

}  // namespace

void ItemRefiner::Describe(Fields& fields) {
    ItemListPart::Describe(fields);
    work = fields.Resolve<BlacksmithWork>(".");
    BIND(fields, buttonRefining, buttonUndoRefiningFail, buttonCloseUndoRefiningFailConfirmDialog);
    BIND(fields, textSuccessRate, dialogConfirmUndoRefiningFail, brokenItemIcon);
}

void ItemRefiner::AttachEvent() {
    SetCost(*buttonRefining, CO::REFINING_NEED_GEM_COUNT);
    OnClick(*buttonRefining, [this](ItemPtr item) { AskToRefine(item); });
    buttonUndoRefiningFail->onClick.Add([this] { Repair(); });
    // Asks first, because closing the panel gives the broken item up for good.
    buttonCloseUndoRefiningFailConfirmDialog->onClick.Add(
        [this] { Ask(KEY::MSG_CONFIRM_REFINING_FAIL_CLOSE_DIALOG, [this] { CloseRepairPanel(); }); });
}

void ItemRefiner::Show(const ItemBase& item) {
    const bool canRefine = item.RefineryValue < CO::MAX_REFINING_VALUE;
    const int rate = item.GetRefiningSuccessRate();
    const KEY caption = canRefine ? KEY::MSG_TEMPLATE_REFINING_SUCCESS_RATE : KEY::MSG_TEMPLATE_REFINERY_VALUE_MAX;
    buttonRefining->interactable = canRefine;
    textSuccessRate->SetText(Texts().Format(caption, {{CO::MSG_REPLACE_KEY_NUMBER, rate}}));
    // A rate of 99 is shown as risky and 100 as safe. At the highest refinery value no attempt is
    // possible, so the rate no longer matters.
    textSuccessRate->color = canRefine && rate < CERTAIN ? RISKY_COLOR : SAFE_COLOR;
}

void ItemRefiner::AskToRefine(const ItemPtr& item) {
    if (!HasEnoughGem(CO::REFINING_NEED_GEM_COUNT)) return;
    if (item->GetRefiningSuccessRate() == CERTAIN) return Refine(item);
    const std::string repairPrice = ZorviUtil::WithCommma(item->UndoRefiningFailPrice());
    // The callback holds its own pointer, so the item stays alive while the question is open.
    Ask(Texts().Format(KEY::MSG_TEMPLATE_CONFIRM_OVER_REFINING, {{CO::MSG_REPLACE_KEY_STRING, repairPrice}}),
        [this, item] { Refine(item); });
}

void ItemRefiner::Refine(const ItemPtr& item) {
    EquipManager& equipment = PlayerCharacter().EquipManager;
    // Paid before the outcome is known, and not given back after a failure.
    PlayerInfo().UseGem(CO::REFINING_NEED_GEM_COUNT);
    work->Begin(*item);

    // Off and on again, for the hero's values to follow.
    const bool wasEquipped = equipment.IsEquiped(item);
    if (wasEquipped) equipment.RemoveEquip(item);
    // By now the item is off the hero, so Break could no longer find out whether it was worn and
    // has to be told.
    if (!item->TryRefining()) return Break(item, wasEquipped);
    if (wasEquipped) equipment.EquipItem(item);
    browser->Commit();
    work->Play(item, true);
}

void ItemRefiner::Break(const ItemPtr& item, bool wasEquipped) {
    // Both positions must be read before the removal below. They differ as a rule: a weapon at 7
    // in the inventory may be at 2 among the weapons.
    refiningFail = {item, OwnItemList().ListItem.IndexOf(*item), browser->ShownList().ListItem.IndexOf(*item),
                    wasEquipped};
    browser->RemoveItemFromOwnItemList(item, true);
    PlayerCharacter().StatusManager->FullRecovery();
    browser->Commit();
    work->Play(item, false, [this] { OfferRepair(); });
}

void ItemRefiner::OfferRepair() {
    brokenItemIcon->Show(*refiningFail.item);
    SetCost(*buttonUndoRefiningFail, refiningFail.item->UndoRefiningFailPrice());
    dialogConfirmUndoRefiningFail->SetActive(true);
}

void ItemRefiner::Repair() {
    // An empty note means there is nothing to repair, and is tested first because the price is
    // read from the item.
    if (!refiningFail.item || !HasEnoughGold(refiningFail.item->UndoRefiningFailPrice())) return;
    PlaySound(SoundType::Refining);
    After(UIEffectManager::REFINING_INTERVAL_SEC, [this] { PlaySound(SoundType::Refining); });

    PlayerInfo().UseGold(refiningFail.item->UndoRefiningFailPrice());
    OwnItemList().ListItem.Insert(refiningFail.indexOnOwnItemList, refiningFail.item);
    // Commit does not refill the genre lists, so the item has to go back into the shown one as
    // well as into the inventory.
    browser->ShownList().ListItem.Insert(refiningFail.indexOnShownList, refiningFail.item);
    if (refiningFail.wasEquipped) PlayerCharacter().EquipManager.EquipItem(refiningFail.item);
    PlayerCharacter().StatusManager->FullRecovery();
    // Break's removal has cleared the panel if it showed this item. Commit only repeats what is
    // displayed, so the item is set first.
    browser->InitSelectItemInfomation(refiningFail.item);
    browser->Commit();
    // Comes last, as it empties the note that the lines above read from.
    CloseRepairPanel();
}

void ItemRefiner::CloseRepairPanel() {
    refiningFail = {};
    dialogConfirmUndoRefiningFail->SetActive(false);
}

}  // namespace zorvi
