/*
 * Shows a floor's title on an opaque backdrop and later clears it away. Showing resets the alphas
 * and awaits the fade of the texts; closing either hides the canvas at once or starts a task that
 * awaits that same fade before its own.
 */
#include "ui/hud/dungeon_title_manager.h"

#include "engine/scene/fields.h"

namespace zorvi {
namespace {

constexpr float INFO_ALPHA = 0.5f;

}  // namespace

void DungeonTitleManager::Describe(Fields& fields) {
    FIELDS(fields, FadeTime);
    BIND(fields, canvasDialog, ImageBG, canvasGroupDungeonInfo, TextDungeonName, TextDungeonFloorNo);
}

Task DungeonTitleManager::ShowDungeonTitle(std::string dungeonName, std::string floorNo) {
    // An earlier closing must end first, or it would switch the canvas off under the new title.
    closing.Stop();
    fadeOut.Kill();
    TextDungeonName->SetText(std::move(dungeonName));
    TextDungeonFloorNo->SetText(std::move(floorNo));
    canvasGroupDungeonInfo->alpha = 0;
    ImageBG->alpha = 1;
    ImageBG->blocksTouches = true;
    canvasDialog->Object().SetActive(true);
    fadeIn = canvasGroupDungeonInfo->FadeTo(INFO_ALPHA, FadeTime);
    co_await fadeIn;
}

void DungeonTitleManager::CloseDungeonTitleDialog(bool isImmediately) {
    closing.Stop();
    if (isImmediately)
        canvasDialog->Object().SetActive(false);
    else
        closing = StartTask(FadeOut());
}

Task DungeonTitleManager::FadeOut() {
    co_await fadeIn;
    ImageBG->blocksTouches = false;
    fadeOut = ImageBG->FadeTo(0, FadeTime).SetEase(Ease::InOutQuad);
    co_await fadeOut;
    canvasDialog->Object().SetActive(false);
}

}  // namespace zorvi
