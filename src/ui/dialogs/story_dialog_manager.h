#pragma once

#include "engine/widgets/canvas_group.h"
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

/// The opening story: pictures that fade in one over the other, then a closing page.
class StoryDialogManager : public DialogManager {
public:
    static constexpr float FADE_SEC = 1;
    /// From the start of a page's fade to that of the next.
    static constexpr float PAGE_SEC = 11;
    static constexpr float FINISH_SEC = 2;

    void Describe(Fields& fields) override;

    /// The action runs once, at the end or soon after a skip. The closing page stays up for it to change the scene.
    void ShowDialog(Action actionFinish);
    /// Has the first page and the closing one rasterised in the background, for an opening that is about to play.
    void PrepareOpening();

private:
    void AttachEvent() override;
    void OnOpen() override;
    Task PlayPages();
    void FadeIn(CanvasGroup& page);
    void PreparePage(size_t index);
    static GameObject& PictureOf(CanvasGroup& page);
    void FinishProcess();

    std::vector<Ref<CanvasGroup>> imagePageArray;
    Ref<CanvasGroup> imagePageFinish;
    Ref<Button> buttonSkip;
    TaskHandle pageSequence;
    bool isFinishing = false;
    Action finishProcessAfterAction;
};

}  // namespace zorvi
