#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The dungeon's name and the floor's number, on a screen that hides the building of the floor.
class DungeonTitleManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Covers the screen at once, and ends when the texts have faded in.
    Task ShowDungeonTitle(std::string dungeonName, std::string floorNo);
    /// Unless `isImmediately`, it lets the texts finish fading in and then fades out. Touches pass meanwhile.
    void CloseDungeonTitleDialog(bool isImmediately);

private:
    Task FadeOut();

    Ref<Canvas> canvasDialog;
    Ref<CanvasGroup> ImageBG, canvasGroupDungeonInfo;
    Ref<Text> TextDungeonName, TextDungeonFloorNo;
    float FadeTime = 1;
    Tween fadeIn, fadeOut;
    TaskHandle closing;
};

}  // namespace zorvi
