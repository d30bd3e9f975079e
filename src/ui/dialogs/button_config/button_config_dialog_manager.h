#pragma once

#include "engine/widgets/controls/slider.h"
#include "ui/dialogs/button_config/move_drag_drop_manager.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// Lets the player move and resize the dungeon buttons of the hand in use. Closing always saves.
class ButtonConfigDialogManager : public DialogManager {
public:
    static constexpr float MIN_SCALE = 0.3f;

    void Describe(Fields& fields) override;
    void ShowDialog(Action actionClose = {}) { Open(std::move(actionClose)); }

private:
    void AdjustSceneObjectByNotch() override;
    void AttachEvent() override;
    void OnOpen() override;
    void OnClose() override;

    std::vector<MoveDragDropManager*> ImageButtonList() const;
    void OnClickButtonReset();
    void OnScaleValueChange(float value);
    void SetTarget(GameObject& image);
    void UnselectButtonImage();
    void ReflectButtonInfoToAllImage();
    void SaveButtonConfig();

    Ref<Text> TextSize;
    Ref<Button> ButtonReset;
    Ref<Slider> SliderScale;
    Ref<MoveDragDropManager> ImageAttack, ImageDash, ImageRotateSkill;
    std::array<Ref<MoveDragDropManager>, 5> imageSkills;
    std::array<Ref<MoveDragDropManager>, 6> imageItems;
    /// The selected image, or null.
    Ref<GameObject> targetObject;
    Tween flash;
};

}  // namespace zorvi
