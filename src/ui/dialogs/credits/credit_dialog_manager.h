#pragma once

#include "engine/widgets/controls/scroll_view.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// The credits table as a list, with a heading for each genre.
class CreditDialogManager : public DialogManager {
public:
    void Describe(Fields& fields) override;
    void ShowDialog() { Open(); }

private:
    void AttachEvent() override { AttachCloseButton(); }
    void SetUp() override;
    void OnOpen() override { creditList->ScrollToTop(); }
    GameObject& AddRow(const std::string& path);

    Ref<ScrollView> creditList;
    std::string templateGenre, templateEntry, templateLine;
};

}  // namespace zorvi
