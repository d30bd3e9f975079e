#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/system.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/display_list.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/text/fonts.h"
#include "engine/widgets/text/line_breaks.h"

namespace engine {

/// Keeps the canvases that are shown and brings touches to their widgets. It needs no graphics context, and does
/// nothing in a frame without input.
class Widgets final : public System {
public:
    /// A widget as the player meets it.
    struct Sighting {
        GameObject* object;
        /// In pixels from the bottom left. It may be scrolled out of view.
        Rect rect;
        /// It answers taps, and one on its middle would reach it.
        bool tappable;
    };

    explicit Widgets(World& world);

    void BeginFrame() override;

    /// Set the face to the language's before any text is shown.
    Fonts fonts;
    /// Set to the language's, like the face; every text breaks its lines by it.
    Writing writing = Writing::English;
    /// Gives the words for a text's `key`. Until the game sets it, keys read as themselves.
    std::function<std::string(const std::string& key)> translate = [](const std::string& key) { return key; };
    /// Called with a control's `sound` when it is clicked.
    std::function<void(const std::string& sound)> playSound = [](const std::string&) {};
    /// The widget that typed text goes to.
    Ref<Widget> keyboardOwner;

    /// The frontmost widget that stops a touch at that point of the screen.
    GameObject* HitTest(Vec2 point);
    /// A touch on its middle would stop at something in front of it that is not part of it, or fall through a
    /// control to something else behind; or it is not shown.
    bool IsCovered(GameObject& widget);
    /// Every widget of the screen canvases that is active and not faded out, from back to front.
    std::vector<Sighting> Survey();
    /// Has the image's pictures made on another thread before the next frame is drawn, as large as that frame would
    /// paint them, so that the frame which later shows the image has no drawing to rasterise.
    void Prepare(Image& image) { toPrepare.emplace_back(image); }
    /// Frees what was prepared and not yet shown, for a scene that is going.
    void DropPreparations() {
        toPrepare.clear();
        if (dropPrepared) dropPrepared();
    }
    /// Set by whoever draws.
    std::function<void()> dropPrepared;
    /// Those asked for since the last call.
    std::vector<Ref<Image>> TakePreparations() { return std::exchange(toPrepare, {}); }
    /// Moves every scroll view around the widget so that it shows.
    static void ScrollIntoView(GameObject& widget);

    /// Takes one more touch, besides those of the world's input.
    void Touch(const TouchEvent& touch) { router.Handle(touch); }
    /// How many fingers are on the screen.
    int FingerCount() const { return router.FingerCount(); }

    // For canvases and whoever draws them.

    void Show(Canvas& canvas) { canvases.push_back(&canvas); }
    void Hide(Canvas& canvas) { std::erase(canvases, &canvas); }
    /// In the order they were shown.
    const std::vector<Canvas*>& Canvases() const { return canvases; }
    /// The screen canvases as they stand now. It holds until the next question to this system.
    const DisplayList& ListScreen();

    // For KeepClear, and for whoever draws the canvases that keep clear of it.

    void KeepClearOf(GameObject& widget) { keptClear.push_back(&widget); }
    void StopKeepingClearOf(GameObject& widget) { std::erase(keptClear, &widget); }
    const std::vector<GameObject*>& KeptClear() const { return keptClear; }

private:
    GameObject* FindOperable(Vec2 point);

    World& world;
    std::vector<Canvas*> canvases, sorted;
    std::vector<GameObject*> keptClear;
    DisplayList screen;
    PointerRouter router;
    std::vector<Ref<Image>> toPrepare;
};

}  // namespace engine
