#pragma once

#include "engine/scene/game_object.h"
#include "foundation/prelude.h"
#include "foundation/settings/dungeon_button_info_manager.h"

namespace zorvi {

/// Which entries of the saved layout belong to one hand.
struct HandLayout {
    DungeonButtonType attack, dash, rotateSkill;
    /// The three pages share these.
    std::array<DungeonButtonType, 5> skills;
    std::array<DungeonButtonType, 6> items;

    static const HandLayout& Of(bool isLeftHander);
};

void PlaceButton(GameObject& button, const DungeonButtonInfo& info);

}  // namespace zorvi
