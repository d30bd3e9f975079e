/*
 * Steps through a list of models and saves each picture under the id cut from the model's name.
 * Show is the one way to change the current model: it wraps the index, switches the others off,
 * stores the index and lets Frame aim the camera. SaveAll takes the same path model by model,
 * while IconMake::OnUpdate ignores its keys until the capture is over.
 */
#include "tools/capture/icon_make.h"

#include "engine/scene/fields.h"

namespace zorvi {
namespace {

constexpr float SETTLING_SECONDS = 0.5f;
constexpr float CAMERA_Z = 2;

struct Framing {
    /// The first two digits of an item id.
    std::string_view kind;
    // The camera's x and y and its orthographicSize; these defaults serve an id whose kind is not
    // in the table.
    float x = 0, y = 0, size = 1;
};

constexpr Framing FRAMINGS[] = {
    {"20", 0, 0.23f, 0.7f},         // dagger
    {"21", 0, 0.43f, 0.9f},         // sword
    {"22", 0, 0.5f, 1},             // two-handed sword
    {"23", 0, 0.928f, 1.2f},        // axe
    {"24", 0, 0, 1.15f},            // bow
    {"25", 0, 0.31f, 0.7f},         // staff
    {"30", 0, 1.7f, 0.5f},          // helmet
    {"40", -0.17f, 1.211f, 0.6f},   // armour
    {"50", -0.072f, 0.579f, 0.5f},  // pants
    {"60", 0, 0.188f, 0.5f},        // boots
    {"70", 0, -0.153f, 0.8f},       // shield
};

Framing FramingOf(std::string_view id) {
    const auto* found = std::ranges::find(FRAMINGS, id.substr(0, 2), &Framing::kind);
    return found == std::end(FRAMINGS) ? Framing{} : *found;
}

}  // namespace

void IconMake::Describe(Fields& fields) {
    CaptureTool::Describe(fields);
    FIELDS(fields, ConfirmTargetObjectRoot, confirmTargetObjectIndex, IsLoadLastIndex);
}

void IconMake::OnStart() {
    confirmTargetObjectList = ChildrenOf(ConfirmTargetObjectRoot);
    Show(IsLoadLastIndex ? LoadIndex(saveKey) : confirmTargetObjectIndex);
}

void IconMake::OnUpdate() {
    // Another model would be saved under this one's name.
    if (IsCapturing()) return;
    if (WasPressed(Key::Digit1))
        Show(confirmTargetObjectIndex + 1);
    else if (WasPressed(Key::Digit2))
        Show(confirmTargetObjectIndex - 1);
    else if (WasPressed(Key::Space))
        Capture();
}

Task IconMake::SaveAll() {
    for (int index = 0; index < std::ssize(confirmTargetObjectList); ++index) {
        Show(index);
        // Gives the model just switched on half a second before its picture is taken.
        co_await Seconds(SETTLING_SECONDS);
        co_await Save(CurrentId());
    }
}

void IconMake::Show(int index) {
    confirmTargetObjectIndex = TurnOver(index, confirmTargetObjectList.size());
    ShowOnly(confirmTargetObjectList, confirmTargetObjectIndex);
    Announce(confirmTargetObjectList[confirmTargetObjectIndex]->Name(), confirmTargetObjectIndex,
             confirmTargetObjectList.size());
    StoreIndex(saveKey, confirmTargetObjectIndex);
    Frame(CurrentId());
}

std::string IconMake::CurrentId() const {
    // With an idLength of 7, "Sword_2101001" gives "2101001", which FramingOf looks up as "21"; a
    // shorter name is taken whole.
    const std::string& name = confirmTargetObjectList[confirmTargetObjectIndex]->Name();
    return name.substr(name.size() - std::min(idLength, name.size()));
}

void EnemyIconMake::OnUpdate() {
    IconMake::OnUpdate();
    // The base returns early during a capture, but this key still works then.
    if (WasPressed(Key::Digit3)) ToggleStandstill();
}

void EquipIconMake::Frame(std::string_view id) {
    const Framing framing = FramingOf(id);
    Camera& camera = MainCamera();
    camera.GetTransform().SetLocalPosition({framing.x, framing.y, CAMERA_Z});
    camera.orthographicSize = framing.size;
}

}  // namespace zorvi
