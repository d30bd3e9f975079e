/*
 * Builds the credits list once, during the dialog's set-up: CreditManager reads the table, and its
 * entries become rows instantiated from three templates under the scroll view's content.
 */
#include "ui/dialogs/credits/credit_dialog_manager.h"

#include "ui/dialogs/credits/credit_manager.h"

namespace zorvi {

void CreditDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, creditList);
    FIELDS(fields, templateGenre, templateEntry, templateLine);
}

void CreditDialogManager::SetUp() {
    const CreditManager creditManager(GetWorld().Get<MasterTables>());
    std::string previousGenre;
    for (const CreditData& credit : creditManager.ListItem) {
        const std::string& genre = Texts().Get(credit.MultiLanguageGenreName);
        // The exchange stores the new genre and yields the one before. Genres A, A, B give heading
        // A, two entries, a line, heading B and an entry. A genre that came back later would get a
        // second heading.
        if (genre != std::exchange(previousGenre, genre)) {
            if (&credit != &creditManager.ListItem.front()) AddRow(templateLine);
            AddRow(templateGenre).Require<Text>().SetText(genre);
        }
        AddRow(templateEntry).GetInChildren<Text>()->SetText(Texts().Get(credit.MultiLanguageCreditName));
    }
}

GameObject& CreditDialogManager::AddRow(const std::string& path) {
    return GetWorld().Instantiate(path, &creditList->content->Object());
}

}  // namespace zorvi
