#include "tools/capture/icon_make.h"

#include "engine/scene/fields.h"
#include "foundation/util/scene_helpers.h"

namespace zorvi {
namespace {

constexpr float SETTLING_SECONDS = 0.5f;
constexpr float CAMERA_Z = 2;

struct Framing {
    /// The first two digits of an item id.
    std::string_view kind;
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
    ToolBehaviour::Describe(fields);
    FIELDS(fields, outputFolder, pictureSize, ConfirmTargetObjectRoot, confirmTargetObjectIndex, IsLoadLastIndex);
    BIND(fields, PicGuide);
}

void IconMake::OnStart() {
    confirmTargetObjectList = ChildrenOf(ConfirmTargetObjectRoot);
    Show(IsLoadLastIndex ? LoadIndex(saveKey) : confirmTargetObjectIndex);
}

void IconMake::OnUpdate() {
    // Another model, or a second run, would be saved under the wrong name or with the guide in the picture.
    if (capture.IsRunning()) return;
    if (WasPressed(Key::Digit1))
        Show(confirmTargetObjectIndex + 1);
    else if (WasPressed(Key::Digit2))
        Show(confirmTargetObjectIndex - 1);
    else if (WasPressed(Key::Space))
        capture = StartTask(Capture());
}

Task IconMake::CaptureAll() {
    PicGuide->SetActive(false);
    for (int index = 0; index < std::ssize(confirmTargetObjectList); ++index) {
        Show(index);
        co_await Seconds(SETTLING_SECONDS);
        co_await Save();
    }
    PicGuide->SetActive(true);
}

Task IconMake::CaptureCurrent() {
    PicGuide->SetActive(false);
    co_await Save();
    PicGuide->SetActive(true);
}

void IconMake::Show(int index) {
    confirmTargetObjectIndex = TurnOver(index, confirmTargetObjectList.size());
    ShowOnly(confirmTargetObjectList, confirmTargetObjectIndex);
    Announce(confirmTargetObjectList[confirmTargetObjectIndex]->Name(), confirmTargetObjectIndex,
             confirmTargetObjectList.size());
    StoreIndex(saveKey, confirmTargetObjectIndex);
    Frame(CurrentId());
}

Task IconMake::Save() {
    try {
        const std::filesystem::path file = PrepareFolder(outputFolder) / (CurrentId() + ".png");
        co_await ZorviUtil::CaptureWithAlpha(GetWorld(), file, glm::ivec2(pictureSize));
    } catch (const std::exception&) {
        PicGuide->SetActive(true);
        throw;
    }
}

std::string IconMake::CurrentId() const {
    const std::string& name = confirmTargetObjectList[confirmTargetObjectIndex]->Name();
    return name.substr(name.size() - std::min(idLength, name.size()));
}

void EnemyIconMake::OnUpdate() {
    IconMake::OnUpdate();
    if (WasPressed(Key::Digit3)) ToggleStandstill();
}

void EquipIconMake::Frame(std::string_view id) {
    const Framing framing = FramingOf(id);
    Camera& camera = MainCamera();
    camera.GetTransform().SetLocalPosition({framing.x, framing.y, CAMERA_Z});
    camera.orthographicSize = framing.size;
}

}  // namespace zorvi
