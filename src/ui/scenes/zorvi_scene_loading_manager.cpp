/*
 * Changes scenes by way of a loading screen. LoadScene leaves the destination's name in the world
 * and loads the loading screen, whose OnStart picks the name up and starts LoadAsynchronously.
 * That task sets the bar's target and waits, while OnUpdate moves the bar towards it frame by
 * frame. The new scene is let in only after the bar is full and the exit fade is over.
 */
#include "ui/scenes/zorvi_scene_loading_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/scenes/screen_fader.h"

namespace zorvi {
namespace {

constexpr float COMPLETE_FADE_SECONDS = 0.1f;

/// Kept by the world, so that it passes from the calling scene into the loading screen.
struct Destination {
    std::string sceneToLoad;
};

}  // namespace

void ZorviSceneLoadingManager::LoadScene(World& world, std::string sceneName) {
    // Copied here because the next line moves the name away.
    world.GetOrEmplace<Destination>().sceneToLoad = sceneName;
    world.events.Publish(LoadingSceneEvent{std::move(sceneName), LoadingStatus::LoadStarted});
    world.scenes.Load(LoadingScreenSceneName);
}

void ZorviSceneLoadingManager::Describe(Fields& fields) {
    BIND(fields, LoadingText, LoadingProgressBar, LoadingAnimation, progressBarImage);
    FIELDS(fields, StartFadeDuration, ProgressBarSpeed, ExitFadeDuration, LoadCompleteDelay);
}

void ZorviSceneLoadingManager::OnCreate() {
    loadingTextValue = LoadingText->GetText();
}

void ZorviSceneLoadingManager::OnStart() {
    // If no destination was ever stored, this creates one with an empty name, and no load starts.
    const std::string& sceneName = GetWorld().GetOrEmplace<Destination>().sceneToLoad;
    if (!sceneName.empty()) StartTask(LoadAsynchronously(sceneName));
}

void ZorviSceneLoadingManager::OnUpdate() {
    // The last scene may have been left while it was paused.
    GetWorld().time.scale = 1;
    // At the default speed of 2 the bar needs at least half a second to fill, however fast the
    // load is.
    progressBarImage->fillAmount = Approach(progressBarImage->fillAmount, fillTarget, DeltaTime() * ProgressBarSpeed);
}

// The name is taken by value, so that the task keeps its own copy across its waits even if the
// stored destination changes.
Task ZorviSceneLoadingManager::LoadAsynchronously(std::string sceneName) {
    SceneLoader& scenes = GetWorld().scenes;
    LoadingSetup();
    co_await FadeScreen(false, StartFadeDuration);

    scenes.LoadInBackground(sceneName);
    for (; scenes.Progress() < SceneLoader::READY; co_await NextFrame()) fillTarget = scenes.Progress();
    fillTarget = 1;
    // The exact comparison relies on Approach stopping on the target itself and not just close to
    // it.
    co_await Until([this] { return progressBarImage->fillAmount == fillTarget; });

    LoadingComplete(sceneName);
    co_await Seconds(LoadCompleteDelay);
    co_await FadeScreen(true, ExitFadeDuration);
    // The loaded scene is held back until here, so that it doesn't appear before the fade has
    // covered the screen.
    scenes.AllowActivation();
    GetWorld().events.Publish(LoadingSceneEvent{sceneName, LoadingStatus::LoadTransitionComplete});
}

void ZorviSceneLoadingManager::LoadingSetup() {
    progressBarImage->fillAmount = 0;
    LoadingText->SetText(loadingTextValue);
}

void ZorviSceneLoadingManager::LoadingComplete(const std::string& sceneName) {
    GetWorld().events.Publish(LoadingSceneEvent{sceneName, LoadingStatus::InterpolatedLoadProgressComplete});
    // Takes 0.1 seconds, well within the default 0.5 of LoadCompleteDelay, so the bar is gone
    // before the exit fade begins.
    LoadingProgressBar->FadeTo(0, COMPLETE_FADE_SECONDS).InRealTime();
    LoadingAnimation->FadeTo(0, COMPLETE_FADE_SECONDS).InRealTime();
}

Task ZorviSceneLoadingManager::FadeScreen(bool cover, float seconds) {
    GetWorld().events.Publish(FadeEvent{.cover = cover, .seconds = seconds});
    // Publishing doesn't wait for the fade, so the task waits for the same time before its caller
    // goes on.
    co_await Seconds(seconds);
}

}  // namespace zorvi
