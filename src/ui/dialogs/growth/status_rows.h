#pragma once

#include "engine/widgets/controls/button.h"
#include "model/characters/player_status_manager.h"

namespace zorvi {

/// The line of one base value in the status dialog, with the buttons that raise and lower it.
class BaseStatusRow : public Component {
public:
    void Describe(Fields& fields) override;

    /// `change` gets +1 or -1, for a tap and at every repeat of a hold.
    void OnChange(const std::function<void(int)>& change);
    /// `preview` holds the pending raise already.
    void Show(const PlayerStatusManager& preview);

    EditableStatusType type = EditableStatusType::Agi;
    /// The pending raise.
    int incPoint = 0;

private:
    StatusType addition = StatusType::Agi;
    Ref<Button> buttonInc, buttonDec;
    Ref<Text> textStatusPoint, textStatusPointAddition, textStatusPointInc, textStatusPointNeed;
    Ref<Image> imageCommitted, imagePending;
};

/// A value that follows from the base values. It lights up while the pending raises change it.
class DerivedStatusRow : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const StatusManager& preview, const StatusManager& committed);

private:
    StatusType type = StatusType::Atk;
    Color color, raisedColor;
    Ref<Text> textStatusPoint;
    Ref<GameObject> imageRaised;
};

}  // namespace zorvi
