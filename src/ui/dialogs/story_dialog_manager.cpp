/*
 * Plays a row of picture pages from one coroutine, then fades in a closing page and runs the
 * caller's action. The end of the last page and the skip button both lead to FinishProcess, where
 * a flag lets only the first arrival through. Pictures are made ready one page ahead, with
 * PrepareOpening doing so for the first.
 */
#include "ui/dialogs/story_dialog_manager.h"

#include "engine/widgets/widgets.h"
#include "model/event.h"

namespace zorvi {
namespace {

/// A picture grows while its page is up, between two sizes that one rasterisation serves.
constexpr float FIRST_SCALE = 1.03f;
constexpr float LAST_SCALE = 1.11f;

}  // namespace

void StoryDialogManager::Describe(Fields& fields) {
    DialogManager::Describe(fields);
    BIND(fields, imagePageArray, imagePageFinish, buttonSkip);
}

void StoryDialogManager::AttachEvent() {
    buttonSkip->onClick.Add([this] {
        // Without this the sequence would go on fading in pages while the story is closing.
        pageSequence.Stop();
        FinishProcess();
    });
}

void StoryDialogManager::ShowDialog(Action actionFinish) {
    finishProcessAfterAction = std::move(actionFinish);
    Open();
    pageSequence.Stop();
    pageSequence = StartTask(PlayPages());
}

void StoryDialogManager::OnOpen() {
    // A finished story leaves its flag set and its closing page opaque, so both are reset along
    // with the pages.
    isFinishing = false;
    imagePageFinish->alpha = 0;
    for (const Ref<CanvasGroup>& page : imagePageArray) page->alpha = 0;
}

void StoryDialogManager::PrepareOpening() {
    PreparePage(0);
    GetWorld().Get<Widgets>().Prepare(Ref(imagePageFinish->Object().FindChild("ImageLogo"))->Require<Image>());
}

Task StoryDialogManager::PlayPages() {
    AudioManager::Instance(*this)->PlayBGM(BGMType::Opening);
    for (size_t index = 0; index < imagePageArray.size(); ++index) {
        FadeIn(*imagePageArray[index]);
        // The next picture has the 11 seconds of this page to get ready. After the last page the
        // index is out of range and the call does nothing.
        PreparePage(index + 1);
        co_await Seconds(PAGE_SEC);
    }
    FinishProcess();
}

void StoryDialogManager::PreparePage(size_t index) {
    if (index >= imagePageArray.size()) return;
    GameObject& picture = PictureOf(*imagePageArray[index]);
    picture.transform.SetLocalScale(Vec3(FIRST_SCALE));
    GetWorld().Get<Widgets>().Prepare(picture.Require<Image>());
}

GameObject& StoryDialogManager::PictureOf(CanvasGroup& page) {
    return *Ref(page.Object().FindChild("ImagePicture"));
}

void StoryDialogManager::FadeIn(CanvasGroup& page) {
    page.FadeTo(1, FADE_SEC);
    GameObject& picture = PictureOf(page);
    picture.transform.SetLocalScale(Vec3(FIRST_SCALE));
    // Lasts 11 + 1 = 12 seconds, so the picture is still growing while the next page fades in.
    ScaleTo(*this, picture, Vec3(LAST_SCALE), PAGE_SEC + FADE_SEC).SetEase(Ease::Linear);
}

void StoryDialogManager::FinishProcess() {
    if (std::exchange(isFinishing, true)) return;
    AudioManager::Instance(*this)->FadeBGM(FadeType::FadeOut);
    imagePageFinish->FadeTo(1, FADE_SEC);
    // The wait of 2 seconds outlasts the fade of 1, so the closing page is fully up before the
    // action runs.
    After(FINISH_SEC, [this] { Raise(finishProcessAfterAction); });
}

}  // namespace zorvi
