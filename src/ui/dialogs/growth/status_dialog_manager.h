#pragma once

#include "ui/dialogs/growth/points_dialog.h"

namespace zorvi {

/// Spends status points on the six base values, and shows what they would give before they are decided on.
class StatusDialogManager : public PointsDialog {
public:
    StatusDialogManager();

    void Describe(Fields& fields) override;
    void ShowDialog(Action actionClose) { Open(std::move(actionClose)); }

private:
    struct BaseRow {
        EditableStatusType type;
        StatusType additionType;
        Ref<Button> buttonInc, buttonDec;
        Ref<Text> textPoint, textAddition, textInc, textNeed;
        Ref<Image> imageCommitted, imagePending;
        int incPoint = 0;
    };
    struct DerivedRow {
        StatusType type;
        Ref<Text> textPoint;
    };

    void AttachEvent() override;
    void LocalizeUI() override;
    void OnOpen() override;

    bool HasPendingPoints() const override;
    void Commit() override;
    void InitPoints() override;
    void StartOver() override;

    void ChangePoint(const Button& button, int value, BaseRow& row);
    void RefreshStatusArea();
    void RefreshRow(const BaseRow& row);
    void RefreshStatusAdditionValue();

    std::array<BaseRow, 6> baseRows;
    std::array<DerivedRow, 8> derivedRows;
    Ref<Text> textDescriptionSTR, textDescriptionDEX;
    /// The character's status with the pending raises applied.
    std::shared_ptr<PlayerStatusManager> tmpStatusManager;
};

}  // namespace zorvi
