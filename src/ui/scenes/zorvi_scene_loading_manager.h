#pragma once

#include <string>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The loading screen, through which every change of scene goes.
class ZorviSceneLoadingManager : public Component {
public:
    static constexpr const char* LoadingScreenSceneName = "LoadingScreen";

    enum class LoadingStatus {
        LoadStarted,
        BeforeEntryFade,
        EntryFade,
        AfterEntryFade,
        UnloadOriginScene,
        LoadDestinationScene,
        LoadProgressComplete,
        InterpolatedLoadProgressComplete,
        BeforeExitFade,
        ExitFade,
        DestinationSceneActivation,
        UnloadSceneLoader,
        LoadTransitionComplete,
    };

    /// Published when a load starts, when its bar is full and when it ends.
    struct LoadingSceneEvent {
        std::string SceneName;
        LoadingStatus Status;
    };

    /// The caller's scene ends before the next frame: save first. Until then `world.scenes.IsLoading()` holds.
    static void LoadScene(World& world, std::string sceneName);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task LoadAsynchronously(std::string sceneName);
    void LoadingSetup();
    void LoadingComplete(const std::string& sceneName);
    Task FadeScreen(bool cover, float seconds);

    Ref<Text> LoadingText;
    /// Holds the whole bar: its track, its frame and the fill.
    Ref<CanvasGroup> LoadingProgressBar;
    Ref<CanvasGroup> LoadingAnimation;
    float StartFadeDuration = 0.2f;
    /// The most that the bar fills in a second.
    float ProgressBarSpeed = 2;
    float ExitFadeDuration = 0.2f;
    float LoadCompleteDelay = 0.5f;

    /// The fill, inside LoadingProgressBar.
    Ref<Image> progressBarImage;
    std::string loadingTextValue;
    float fillTarget = 0;
};

}  // namespace zorvi
