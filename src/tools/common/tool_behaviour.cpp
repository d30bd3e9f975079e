/*
 * Gives the tools shared access to keys, the time scale, stored settings, the caption and lists of
 * objects. The time scale and the key-value store belong to the world, not to the tool, so changes
 * made here reach beyond it. An index read by LoadIndex may no longer fit its list and has to pass
 * through TurnOver before it is used.
 */
#include "tools/common/tool_behaviour.h"

#include <fmt/format.h>

#include "engine/platform/key_value_store.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "foundation/util/debug_message.h"

namespace zorvi {
namespace {

constexpr float STANDSTILL = 0.01f;

}  // namespace

void ToolBehaviour::Describe(Fields& fields) {
    BIND(fields, textCaption);
}

void ToolBehaviour::OnDestroy() {
    // The scale outlives the tool, which may end while time is slowed.
    GetWorld().time.scale = 1;
}

Camera& ToolBehaviour::MainCamera() const {
    if (Camera* camera = GetWorld().Get<Renderer>().MainCamera()) return *camera;
    throw std::runtime_error("The tool needs a camera");
}

bool ToolBehaviour::WasPressed(Key key) const {
    return GetWorld().input.WasPressed(key);
}

int ToolBehaviour::ArrowStep() const {
    if (WasPressed(Key::Left)) return -1;
    return WasPressed(Key::Right) ? 1 : 0;
}

// When the key is neither held nor just released the scale is left alone, so each of several keys
// can have its own call; if two are held, the later call wins.
void ToolBehaviour::SlowWhileHeld(Key key, float timeScale) const {
    World& world = GetWorld();
    if (world.input.IsHeld(key))
        world.time.scale = timeScale;
    else if (world.input.WasReleased(key))
        world.time.scale = 1;
}

void ToolBehaviour::ToggleStandstill() const {
    float& scale = GetWorld().time.scale;
    // The exact comparison works because the scale was set from this same constant; any other
    // scale leads to the standstill.
    scale = scale == STANDSTILL ? 1 : STANDSTILL;
}

int ToolBehaviour::LoadIndex(std::string_view key) const {
    int index = 0;
    return Parse(GetWorld().Get<KeyValueStore>().Get(key).value_or(""), index) ? index : 0;
}

void ToolBehaviour::StoreIndex(std::string_view key, int index) const {
    GetWorld().Get<KeyValueStore>().Set(key, std::to_string(index));
}

bool ToolBehaviour::LoadFlag(std::string_view key, bool fallback) const {
    const std::optional<std::string> stored = GetWorld().Get<KeyValueStore>().Get(key);
    // Only the exact text "True" counts as true; the fallback serves a missing entry, not an odd
    // one.
    return stored ? *stored == "True" : fallback;
}

void ToolBehaviour::StoreFlag(std::string_view key, bool flag) const {
    GetWorld().Get<KeyValueStore>().Set(key, flag ? "True" : "False");
}

void ToolBehaviour::Announce(std::string_view name, int index, size_t count) const {
    ZorviUtil::DebugMessage(name);
    textCaption->SetText(fmt::format("{}   {} / {}", name, index + 1, count));
}

// It does not count round: for 5 items -1 gives 4, while both 5 and 8 give 0.
int ToolBehaviour::TurnOver(int index, size_t count) {
    if (count == 0) throw std::runtime_error("The tool has nothing to show");
    const int last = static_cast<int>(count) - 1;
    if (index < 0) return last;
    return index > last ? 0 : index;
}

ToolBehaviour::ObjectList ToolBehaviour::ChildrenOf(const ObjectList& roots) {
    ObjectList children;
    for (const GameObject* root : roots)
        children.insert(children.end(), root->Children().begin(), root->Children().end());
    return children;
}

void ToolBehaviour::ShowOnly(const ObjectList& objects, int index) {
    // An index outside the list hides everything.
    for (int place = 0; GameObject * object : objects) object->SetActive(place++ == index);
}

}  // namespace zorvi
