#pragma once

#include "ui/dialogs/growth/points_dialog.h"
#include "ui/dialogs/growth/status_rows.h"

namespace zorvi {

/// Spends status points on the six base values, and shows what they would give before they are decided on.
class StatusDialogManager : public PointsDialog {
public:
    StatusDialogManager();

    void Describe(Fields& fields) override;
    void ShowDialog(Action actionClose) { Open(std::move(actionClose)); }

private:
    void AttachEvent() override;
    void LocalizeUI() override;
    void OnOpen() override;

    bool HasPendingPoints() const override;
    void Commit() override;
    void InitPoints() override;
    void StartOver() override;

    void ApplyPendingPoints(PlayerStatusManager& status) const;
    void RefreshStatusArea();

    std::vector<Ref<BaseStatusRow>> baseRows;
    std::vector<Ref<DerivedStatusRow>> derivedRows;
    Ref<Text> textDescriptionSTR, textDescriptionDEX;
};

}  // namespace zorvi
