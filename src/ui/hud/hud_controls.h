#pragma once

#include "runtime/level/zorvi_level_manager.h"
#include "ui/common/popup_manager.h"
#include "ui/common/screen_behaviour.h"
#include "ui/hud/buff_icon_area.h"
#include "ui/hud/hud_button_set.h"

namespace zorvi {

/// The base of whatever turns the HUD's buttons into deeds of the hero.
class HudControls : public ScreenBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    /// Null until the hero has been spawned, and while it is dead.
    ZorviCharacter* LivingHero() const;
    /// Null too while it is stunned, which the player is told.
    ZorviCharacter* AbleHero();
    /// Tells the player why a button did nothing.
    void Refuse(KEY reason);

    std::array<Ref<HudButtonSet>, 2> hands;
    Ref<ZorviLevelManager> zorviLevelManager;
    Ref<BuffIconArea> buffIconArea;

private:
    Ref<PopupManager> popupManager;
};

}  // namespace zorvi
