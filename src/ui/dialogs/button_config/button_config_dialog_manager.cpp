/*
 * Edits the dungeon button layout directly on the images: their position, scale and button type
 * are the working copy. OnOpen gives the images their types and places them from the stored
 * layout, pressing one makes it the slider's target, and OnClose writes them all back and saves.
 * At most one image is selected at a time, and SetTarget and UnselectButtonImage keep the slider,
 * the size text and the flashing in step with it.
 */
#include "ui/dialogs/button_config/button_config_dialog_manager.h"

#include "engine/widgets/canvas_group.h"
#include "foundation/util/formatting.h"
#include "model/rounding.h"
#include "ui/common/safe_area.h"
#include "ui/hud/button_layout.h"

namespace zorvi {
namespace {

constexpr float FLASH_ALPHA = 0.3f;
constexpr float FLASH_SEC = 0.3f;

/// Binds "STEM_01" and on.
void BindFromOne(Fields& fields, std::string_view stem, std::span<Ref<MoveDragDropManager>> images) {
    // Index 0 of "ImageSkill" resolves "ImageSkill_01", so the scene's numbers run one ahead of
    // the array's.
    for (size_t index = 0; index < images.size(); ++index)
        images[index] = fields.Resolve<MoveDragDropManager>(fmt::format("{}_{:02}", stem, index + 1));
}

}  // namespace

void ButtonConfigDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, TextSize, ButtonReset, SliderScale, ImageAttack, ImageDash, ImageRotateSkill);
    BindFromOne(fields, "ImageSkill", imageSkills);
    BindFromOne(fields, "ImageItem", imageItems);
}

void ButtonConfigDialogManager::AdjustSceneObjectByNotch() {
    RaiseAboveBottomBar(*canvasDialog, "ButtonConfigArea");
    RaiseAboveBottomBar(*canvasDialog, "ControlArea");
}

void ButtonConfigDialogManager::AttachEvent() {
    AttachCloseButton();
    ButtonReset->onClick.Add([this] { OnClickButtonReset(); });
    // Only the lower limit is replaced; the upper one stays as the slider has it.
    SliderScale->SetRange(MIN_SCALE, SliderScale->MaxValue());
    SliderScale->onValueChanged.Add([this](float value) { OnScaleValueChange(value); });
    for (MoveDragDropManager* image : ImageButtonList())
        image->onPress.Add([this, image] { SetTarget(image->Object()); });
}

// The types have to be set before ReflectButtonInfoToAllImage, which looks up each image's place
// by its type. They are set anew on each opening because the hand in use may have changed.
void ButtonConfigDialogManager::OnOpen() {
    const HandLayout& hand = HandLayout::Of(Game().ConfigManager().IsUseLeftHander);
    ImageAttack->dungeonButtonType = hand.attack;
    ImageDash->dungeonButtonType = hand.dash;
    ImageRotateSkill->dungeonButtonType = hand.rotateSkill;
    for (size_t index = 0; index < imageSkills.size(); ++index)
        imageSkills[index]->dungeonButtonType = hand.skills[index];
    for (size_t index = 0; index < imageItems.size(); ++index) imageItems[index]->dungeonButtonType = hand.items[index];
    UnselectButtonImage();
    ReflectButtonInfoToAllImage();
}

void ButtonConfigDialogManager::OnClose() {
    UnselectButtonImage();
    SaveButtonConfig();
}

// Searches the canvas rather than the bound fields. An image added to the scene is therefore
// placed and saved too, but it also needs a type in OnOpen, or it would use the entry of the
// default type.
std::vector<MoveDragDropManager*> ButtonConfigDialogManager::ImageButtonList() const {
    return canvasDialog->Object().GetAllInChildren<MoveDragDropManager>();
}

// The stored layout is reset first, since the images are then placed from it.
void ButtonConfigDialogManager::OnClickButtonReset() {
    Game().DungeonButtonInfoManager().ResetDungeonButtonInfo(Game().ConfigManager().IsUseLeftHander);
    ReflectButtonInfoToAllImage();
    UnselectButtonImage();
}

// Without a target there is nothing to scale. A value of 0.5 scales all axes by 0.5 and shows
// "50%".
void ButtonConfigDialogManager::OnScaleValueChange(float value) {
    if (!targetObject) return;
    targetObject->transform.SetLocalScale(Vec3(value));
    TextSize->SetText(ZorviUtil::WithCommma(FloorToInt(value * 100)) + "%");
}

void ButtonConfigDialogManager::SetTarget(GameObject& image) {
    // Must come first: it restores the previous image's alpha and puts the slider back to
    // MIN_SCALE, which would undo the lines below.
    UnselectButtonImage();
    targetObject = image;
    SliderScale->interactable = true;
    SliderScale->SetValueWithoutNotify(image.transform.LocalScale().x);
    // Setting the slider without notice skips the listener, so it is called by hand to fill in the
    // size text. It takes the slider's own value, so image and slider agree even if the slider
    // limits it.
    OnScaleValueChange(SliderScale->Value());
    flash = image.Require<CanvasGroup>().FadeTo(FLASH_ALPHA, FLASH_SEC);
    flash.SetEase(Ease::InQuad).SetLoops(Tween::FOREVER, true).InRealTime();
}

void ButtonConfigDialogManager::UnselectButtonImage() {
    // The endless tween has to stop before alpha is put back to 1, or it would go on changing it.
    flash.Kill();
    if (targetObject) targetObject->Require<CanvasGroup>().alpha = 1;
    targetObject = nullptr;
    SliderScale->interactable = false;
    SliderScale->SetValueWithoutNotify(MIN_SCALE);
    TextSize->SetText("");
}

void ButtonConfigDialogManager::ReflectButtonInfoToAllImage() {
    for (const MoveDragDropManager* image : ImageButtonList())
        PlaceButton(image->Object(), Game().DungeonButtonInfoManager().GetDungeonButtonInfo(image->dungeonButtonType));
}

void ButtonConfigDialogManager::SaveButtonConfig() {
    for (const MoveDragDropManager* image : ImageButtonList()) {
        const Transform& place = image->GetTransform();
        // The x scale is enough, because OnScaleValueChange gives all axes the same value.
        Game().DungeonButtonInfoManager().SetDungeonButtonInfo(image->dungeonButtonType, place.LocalPosition(),
                                                               place.LocalScale().x);
    }
    Game().Save(SavePoint::ButtonLayout);
}

}  // namespace zorvi
