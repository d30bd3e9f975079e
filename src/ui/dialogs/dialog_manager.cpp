/*
 * Carries the life cycle that the dialogs share: a single set-up, then any number of openings and
 * closings. Open and CloseDialog both go through InitDialog first, so the hooks for opening and
 * closing can rely on a finished set-up.
 */
#include "ui/dialogs/dialog_manager.h"

namespace zorvi {

void DialogManager::Describe(Fields& fields) {
    BIND(fields, canvasDialog);
}

void DialogManager::OnStart() {
    if (Game().IsStarted()) InitDialog();
}

void DialogManager::OnDestroy() {
    GetWorld().Get<Widgets>().DropPreparations();
}

void DialogManager::InitDialog() {
    // The flag is set before the steps run, so a step that leads back here returns at once.
    if (std::exchange(isInit, true)) return;
    AdjustSceneObjectByNotch();
    AttachEvent();
    LocalizeUI();
    SetUp();
    canvasDialog->Object().SetActive(false);
}

void DialogManager::Open(Action actionClose) {
    actionDialogClose = std::move(actionClose);
    // Set-up ends by hiding the canvas, so it must come before the canvas is shown.
    InitDialog();
    OnOpen();
    canvasDialog->Object().SetActive(true);
}

void DialogManager::CloseDialog() {
    InitDialog();
    refreshTask.Stop();
    canvasDialog->Object().SetActive(false);
    OnClose();
    // The action may open this dialog again, with another.
    if (const Action action = std::exchange(actionDialogClose, {})) action();
}

void DialogManager::PreparePictures() {
    // The canvas itself may be hidden; only its descendants are checked, and a hidden child is
    // skipped with everything below it.
    PrepareShown(canvasDialog->Object(), GetWorld().Get<Widgets>());
}

void DialogManager::PrepareShown(GameObject& object, Widgets& widgets) {
    for (Image* image : object.GetAll<Image>()) widgets.Prepare(*image);
    for (GameObject* child : object.Children())
        if (child->IsActiveSelf()) PrepareShown(*child, widgets);
}

void DialogManager::RefreshEverySecond(Action refresh) {
    refreshTask.Stop();
    refreshTask = StartTask(Repeat(std::move(refresh)));
}

void DialogManager::AttachCloseButton() {
    Ref(canvasDialog->Object().FindDescendant("ButtonClose"))->Require<Button>().onClick.Add([this] { CloseDialog(); });
}

// Takes the action by value, so the coroutine keeps its own copy between waits.
Task DialogManager::Repeat(Action refresh) {
    for (;; co_await Seconds(1)) refresh();
}

}  // namespace zorvi
