#pragma once

#include "engine/widgets/text.h"
#include "model/characters/player_character.h"
#include "ui/common/portrait.h"

namespace zorvi {

/// The framed portrait and level of one save slot, or the mark that invites a new character into it.
class CharacterFrameManager : public Component {
public:
    void Describe(Fields& fields) override;

    void RefreshCharacterFrame(const PlayerCharacter& slot);
    void IsSelected(bool isSelected) { imageSelectFrame->SetActive(isSelected); }

private:
    Ref<Portrait> characterImageArea;
    Ref<GameObject> textMark, imageCharacterLevel, imageSelectFrame;
    Ref<Text> textCharacterLevel;
};

}  // namespace zorvi
