/*
 * Stages the smith's work on one item: Begin covers the list and shows the item as it was, then
 * Play runs the effect and reveals the result. Begin must come first, and before the item is
 * changed, because it draws the old look and hides the last verdict.
 */
#include "ui/dialogs/item_list/blacksmith_work.h"

#include "foundation/util/scene_helpers.h"
#include "ui/effects/ui_effect_manager.h"

namespace zorvi {

void BlacksmithWork::Describe(Fields& fields) {
    BIND(fields, imageRefiningEffectArea, imageRefiningItemEffect, imageRefiningItemIconArea);
    BIND(fields, textRefiningItemName, textRefiningSuccess, textRefiningFail);
}

void BlacksmithWork::Reset() {
    RefiningCount = 0;
    IsLastRefiningResultSuccess = false;
    imageRefiningEffectArea->SetActive(false);
}

void BlacksmithWork::Begin(const ItemBase& item) {
    imageRefiningItemIconArea->Show(item);
    imageRefiningItemIconArea->Object().SetActive(true);
    textRefiningItemName->SetText(item.Name());
    textRefiningSuccess->Object().SetActive(false);
    textRefiningFail->Object().SetActive(false);
    imageRefiningEffectArea->SetActive(true);
}

void BlacksmithWork::Play(ItemPtr item, bool isSuccess, std::function<void()> finish) {
    // Counted before the effect starts, so `finish` already sees the new tally.
    ++RefiningCount;
    IsLastRefiningResultSuccess = isSuccess;
    auto& effects = Ref(GetWorld().Find("UIEffectManager"))->Require<UIEffectManager>();
    // The effect and Reveal run side by side, and Reveal keeps time with the effect through the
    // constants of UIEffectManager.
    StartTask(effects.BlacksmithRefine(imageRefiningItemEffect, imageRefiningItemIconArea->Object(), isSuccess,
                                       [this, finish] {
                                           imageRefiningEffectArea->SetActive(false);
                                           if (finish) finish();
                                       }));
    StartTask(Reveal(std::move(item), isSuccess));
}

// Takes the item by value, so that the coroutine keeps it alive across its waits.
Task BlacksmithWork::Reveal(ItemPtr item, bool isSuccess) {
    co_await Seconds(UIEffectManager::REFINING_INTERVAL_SEC);
    co_await Seconds(UIEffectManager::REFINING_RESULT_BEFORE_WAIT_SEC);
    // The item is drawn anew only after the waits, as its changed look would give the result away.
    imageRefiningItemIconArea->Show(*item);
    textRefiningItemName->SetText(item->Name());
    Text& verdict = isSuccess ? *textRefiningSuccess : *textRefiningFail;
    verdict.Object().SetActive(true);
    ZorviUtil::InstantlyTextScaleUp(verdict);
}

}  // namespace zorvi
