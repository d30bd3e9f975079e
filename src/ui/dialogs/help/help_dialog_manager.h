#pragma once

#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

enum class HelpContents {
    AboutElement,
    AboutStatus,
    AboutSkill,
    AboutRecoveryItem,
    AboutWeaponType,
    AboutEquip,
    AboutRefine,
    AboutBackup,
    AboutDifficulty,
};

/// The pages of help, and the row of markers that turns them. What a page says is in its template.
class HelpDialogManager : public DialogManager {
public:
    static constexpr int PAGE_COUNT = 10;

    void Describe(Fields& fields) override;
    void ShowDialog(HelpContents page);

private:
    void AttachEvent() override;
    void ShowPage(int page);

    std::array<Ref<GameObject>, PAGE_COUNT> imageContents;
    std::array<Ref<Button>, PAGE_COUNT> imagePagers;
    Ref<Text> textDialogTitle;
};

}  // namespace zorvi
