#pragma once

#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widgets.h"
#include "ui/common/screen_behaviour.h"

namespace zorvi {

/// What all dialogs have in common. A dialog sits in its scene from the start, with its canvas hidden, and is set
/// up once, on its first frame or when it is first opened. Its template extends "Prefabs/Dialogs/Dialog".
///
/// Each dialog has a `ShowDialog` with arguments of its own, which stores them and calls Open().
class DialogManager : public ScreenBehaviour {
public:
    using Action = std::function<void()>;

    /// Overrides call this too.
    void Describe(Fields& fields) override;
    void OnStart() override;
    /// Frees the pictures prepared for the scene's dialogs, before the next scene is loaded.
    void OnDestroy() override;

    void InitDialog();
    /// Hides the canvas, then runs the opener's action.
    void CloseDialog();
    bool IsOpen() const { return canvasDialog->Object().IsActiveSelf(); }
    /// Has the drawings that the template shows on opening rasterised in the background, for a dialog that may open
    /// soon. What is switched off waits for its turn.
    void PreparePictures();

protected:
    // The steps of InitDialog, in order. Fixed captions need none: a text's `key` in the template does it.
    virtual void AdjustSceneObjectByNotch() {}
    virtual void AttachEvent() {}
    virtual void LocalizeUI() {}
    virtual void SetUp() {}

    /// Resets the working state and fills the widgets from the model, just before the canvas shows.
    virtual void OnOpen() {}
    /// Undoes what was changed only for display, once the canvas is hidden.
    virtual void OnClose() {}

    void Open(Action actionClose = {});

    /// Calls `refresh` now and every second of game time, until the dialog closes.
    void RefreshEverySecond(Action refresh);

    /// Wires the button "ButtonClose" to CloseDialog.
    void AttachCloseButton();

    Ref<Canvas> canvasDialog;

private:
    static Task Repeat(Action refresh);
    static void PrepareShown(GameObject& object, Widgets& widgets);

    bool isInit = false;
    Action actionDialogClose;
    TaskHandle refreshTask;
};

/// Gives each button of a row a listener that knows its index.
template <class Buttons, class Handler>
void OnEachClick(const Buttons& buttons, Handler handler) {
    for (int index = 0; index < std::ssize(buttons); ++index)
        buttons[index]->onClick.Add([handler, index] { handler(index); });
}

}  // namespace zorvi
