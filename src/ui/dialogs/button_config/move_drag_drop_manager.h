#pragma once

#include "engine/widgets/controls/pointer_receiver.h"
#include "engine/widgets/listeners.h"
#include "foundation/prelude.h"
#include "foundation/settings/dungeon_button_info_manager.h"

namespace zorvi {

/// One button's image in the layout editor. It follows the finger, and never quite leaves its parent.
class MoveDragDropManager : public PointerReceiver {
public:
    /// The entry of the layout that it edits.
    DungeonButtonType dungeonButtonType{};
    Listeners<> onPress;

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(Vec2) override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    Vec2 firstObjectPos{0};
};

}  // namespace zorvi
