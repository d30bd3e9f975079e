#pragma once

#include "engine/widgets/text.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// A dialog in which points are spent on a working copy, and then decided on or discarded. In the town, all points
/// can also be taken back: once for nothing, afterwards for gems.
class PointsDialog : public DialogManager {
protected:
    /// How one kind of points is taken back, and what the player is told.
    struct Terms {
        bool PlayerProfile::*isUsedFreeReset;
        int gemCount;
        KEY cannotInit, confirmInit, confirmClose;
    };

    explicit PointsDialog(Terms terms) : terms(terms) {}

    virtual bool HasPendingPoints() const = 0;
    /// Hands the pending points to the character.
    virtual void Commit() = 0;
    /// Takes every spent point back from the character.
    virtual void InitPoints() = 0;
    /// Takes a fresh working copy and shows it.
    virtual void StartOver() = 0;

    void AttachEvent() override;
    /// The unspent points, the price of a reset, and which buttons can be pressed.
    void RefreshPoints(int remaining);

    Ref<Button> buttonDecide, buttonReset, buttonInit;
    Ref<Text> textRemaining, textInitCost;

private:
    int InitCost() const;
    void OnClickDecide();
    void OnClickInit();
    void PayAndInit();
    void OnClickClose();

    Terms terms;
};

}  // namespace zorvi
