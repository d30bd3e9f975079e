/*
 * Shows one help page at a time, opened at a given topic and turned by the pager buttons, both of
 * which go through ShowPage.
 */
#include "ui/dialogs/help/help_dialog_manager.h"

#include "foundation/co.h"

namespace zorvi {

void HelpDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, imageContents, imagePagers, textDialogTitle);
}

void HelpDialogManager::AttachEvent() {
    AttachCloseButton();
    OnEachClick(imagePagers, [this](int page) { ShowPage(page); });
}

void HelpDialogManager::ShowDialog(HelpContents page) {
    Open();
    // The enum's order is the order of the pages, so a topic's position there must match its index
    // in imageContents.
    ShowPage(static_cast<int>(page));
}

void HelpDialogManager::ShowPage(int page) {
    for (int index = 0; index < PAGE_COUNT; ++index) {
        // Every page is set on each call, so the one shown before need not be remembered.
        imageContents[index]->SetActive(index == page);
        imagePagers[index]->Face().color =
            Color::FromRgb(index == page ? CO::PAGER_COLOR_ACTIVE : CO::PAGER_COLOR_NOT_ACTIVE);
    }
    // Only the backup page's title has a mark.
    textDialogTitle->SetText(
        ZorviUtil::Replace(Texts().Get(fmt::format("HELP_TITLE_PAGE_{}", page)),
                           {{CO::MSG_REPLACE_KEY_STRING, Texts().Get(KEY::CAPTION_CLOUD_BACKUP)}}));
}

}  // namespace zorvi
