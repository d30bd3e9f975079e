#pragma once

#include "runtime/character/zorvi_character.h"

namespace zorvi {

/// A hero in 3D among the widgets, which a drag turns. It follows its slot's changes of equipment by itself.
class CharacterFigure : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Dress(); }

    /// Facing the player, as soon as it is dressed. May be called while its dialog is still hidden.
    void Show(PlayerCharacter& slot);
    /// Until the next Show, or until SetVisible(true).
    void SetVisible(bool isVisible);
    /// Destroys the body and lets go of the slot.
    void Clear();
    /// After a change of the shown slot's gender, hair or skin.
    void RefreshStyle();

private:
    void Dress();

    Ref<GameObject> characterObjectPlace, turntable;
    std::shared_ptr<PlayerCharacter> shown;
    Ref<ZorviCharacter> zorviCharacter;
};

}  // namespace zorvi
