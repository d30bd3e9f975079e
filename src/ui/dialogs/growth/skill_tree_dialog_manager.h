#pragma once

#include "ui/dialogs/growth/points_dialog.h"

namespace zorvi {

enum class SkillDialogMode { SkillTree, SelectShortcut };

class SkillTreeDialogManager : public PointsDialog {
public:
    SkillTreeDialogManager();

    void Describe(Fields& fields) override;
    /// `pos` is the slot that SelectShortcut fills.
    void ShowDialog(SkillDialogMode mode, Action actionClose, SkillShortcutPos pos = 0);
};

}  // namespace zorvi
