#include "ui/dialogs/story_dialog_manager.h"

#include "model/event.h"

namespace zorvi {
namespace {

/// A picture grows while its page is up, between two sizes that one rasterisation serves.
constexpr float FIRST_SCALE = 1.03f;
constexpr float LAST_SCALE = 1.11f;

}  // namespace

void StoryDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, imagePageArray, imagePageFinish, buttonNextPage, buttonSkip);
}

void StoryDialogManager::AttachEvent() {
    buttonNextPage->onClick.Add([this] { ShowNextPage(); });
    buttonSkip->onClick.Add([this] {
        pageSequence.Stop();
        FinishProcess();
    });
}

void StoryDialogManager::ShowDialog(Action actionFinish) {
    finishProcessAfterAction = std::move(actionFinish);
    Open();
    AudioManager::Instance(*this)->PlayBGM(BGMType::Opening);
    nextPage = 0;
    pageSequence.Stop();
    pageSequence = StartTask(PlayPages());
}

void StoryDialogManager::OnOpen() {
    isFinishing = false;
    imagePageFinish->alpha = 0;
    for (const Ref<CanvasGroup>& page : imagePageArray) page->alpha = 0;
}

Task StoryDialogManager::PlayPages() {
    while (nextPage < imagePageArray.size()) {
        FadeIn(*imagePageArray[nextPage++]);
        isFadingIn = true;
        co_await Seconds(FADE_SEC);
        isFadingIn = false;
        co_await Seconds(PAGE_SEC - FADE_SEC);
    }
    FinishProcess();
}

// The page after a tap keeps the whole time, and a tap on the last page closes the story. A tap while a page fades in
// is the rest of a double tap, or of the tap that opened the story, and turns nothing.
void StoryDialogManager::ShowNextPage() {
    if (isFinishing || isFadingIn) return;
    pageSequence.Stop();
    pageSequence = StartTask(PlayPages());
}

void StoryDialogManager::FadeIn(CanvasGroup& page) {
    page.FadeTo(1, FADE_SEC);
    GameObject& picture = *Ref(page.Object().FindChild("ImagePicture"));
    picture.transform.SetLocalScale(Vec3(FIRST_SCALE));
    ScaleTo(*this, picture, Vec3(LAST_SCALE), PAGE_SEC + FADE_SEC).SetEase(Ease::Linear);
}

void StoryDialogManager::FinishProcess() {
    if (std::exchange(isFinishing, true)) return;
    AudioManager::Instance(*this)->FadeBGM(FadeType::FadeOut);
    imagePageFinish->FadeTo(1, FADE_SEC);
    After(FINISH_SEC, [this] { Raise(finishProcessAfterAction); });
}

}  // namespace zorvi
