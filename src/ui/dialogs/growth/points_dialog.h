#pragma once

#include "ui/common/player_info_area_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// A dialog in which points are spent on a working copy, and then decided on or discarded. In the town, all points
/// can also be taken back: once for nothing, afterwards for gems.
class PointsDialog : public DialogManager {
public:
    void Describe(Fields& fields) override;

protected:
    /// How one kind of points is taken back, and what the player is told.
    struct Terms {
        /// The word in its widgets' names: "ButtonDecideSkill".
        std::string_view kind;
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

    void AdjustSceneObjectByNotch() override;
    void AttachEvent() override;
    void OnClose() override;

    bool IsInDungeon() const;
    /// Outside the dungeon a hero is always at full strength, whatever has become of the maxima.
    void RecoverOutsideDungeon(StatusManager& status) const;
    /// The unspent points, the price of a reset, and which buttons can be pressed.
    void RefreshPoints(int remaining);

    /// The scene's bar, which shows the preview from above the dimmed background.
    Ref<PlayerInfoAreaManager> playerInfoAreaManager;

private:
    int InitCost() const;
    void OnClickDecide();
    void OnClickInit();
    void PayAndInit();
    void OnClickClose();

    Terms terms;
    Ref<Button> buttonDecide, buttonReset, buttonInit, buttonClose;
    Ref<Text> textRemaining, textInitCost;
};

}  // namespace zorvi
