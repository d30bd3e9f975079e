#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace zorvi {

/// What the art tools share: the keyboard, a caption, and a memory in the plain settings store.
class ToolBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

protected:
    using ObjectList = std::vector<Ref<GameObject>>;

    /// Throws when the scene has none.
    Camera& MainCamera() const;

    bool WasPressed(Key key) const;
    /// -1 or 1 in the frame in which the left or right arrow goes down, else 0.
    int ArrowStep() const;
    /// Slows the game to `timeScale` for as long as `key` is held.
    void SlowWhileHeld(Key key, float timeScale) const;
    /// Switches between full speed and a near standstill.
    void ToggleStandstill() const;

    /// 0 when nothing, or no number, is stored.
    int LoadIndex(std::string_view key) const;
    void StoreIndex(std::string_view key, int index) const;
    bool LoadFlag(std::string_view key, bool fallback) const;
    void StoreFlag(std::string_view key, bool flag) const;

    /// Names what is shown, on the screen and in the debug log.
    void Announce(std::string_view name, int index, size_t count) const;

    /// Before the first comes the last, and past the last the first. Throws for an empty list.
    static int TurnOver(int index, size_t count);
    static ObjectList ChildrenOf(const ObjectList& roots);
    static void ShowOnly(const ObjectList& objects, int index);

private:
    Ref<Text> textCaption;
};

}  // namespace zorvi
