/*
 * Adds weapon refining and element change to the shop front. Both offers open for weapons, each in
 * its own mode, and share one verdict drawn from the item list dialog.
 */
#include "ui/dialogs/shops/blacksmith_dialog_manager.h"

namespace zorvi {

void BlacksmithDialogManager::Describe(Fields& fields) {
    ShopFront::Describe(fields);
    BIND(fields, buttonRefining, buttonChangeElement);
}

void BlacksmithDialogManager::AttachEvent() {
    const auto verdict = [this] { return Verdict(); };
    Offer(*buttonRefining, ItemDialogMode::BlacksmithRefine, ItemType::Weapon, verdict);
    Offer(*buttonChangeElement, ItemDialogMode::BlacksmithChangeElement, ItemType::Weapon, verdict);
}

// The count is tested first, because without a refining there is no last result to judge. With a
// count of 3 the last result alone decides, whatever the first two gave.
KEY BlacksmithDialogManager::Verdict() const {
    if (itemListDialogManager->RefiningCount() == 0) return KEY::MSG_TEMPLATE_BLACKSMITH_REFINING_RESULT_NOT_REFINING;
    return itemListDialogManager->IsLastRefiningResultSuccess() ? KEY::MSG_TEMPLATE_BLACKSMITH_REFINING_RESULT_SUCCESS
                                                                : KEY::MSG_TEMPLATE_BLACKSMITH_REFINING_RESULT_FAIL;
}

}  // namespace zorvi
