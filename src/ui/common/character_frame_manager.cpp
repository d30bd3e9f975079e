/*
 * Switches between the mark and the portrait with its level by whether the slot is empty, so one
 * frame can be refreshed for either kind in turn.
 */
#include "ui/common/character_frame_manager.h"

#include "engine/scene/fields.h"

namespace zorvi {

void CharacterFrameManager::Describe(Fields& fields) {
    BIND(fields, characterImageArea, textMark, imageCharacterLevel, imageSelectFrame, textCharacterLevel);
}

void CharacterFrameManager::RefreshCharacterFrame(const PlayerCharacter& slot) {
    textMark->SetActive(slot.IsEmpty);
    characterImageArea->Object().SetActive(!slot.IsEmpty);
    imageCharacterLevel->SetActive(!slot.IsEmpty);
    // An empty slot's looks and status are not read.
    if (slot.IsEmpty) return;
    characterImageArea->Show(slot);
    textCharacterLevel->SetText(slot.StatusManager->LevelString());
}

}  // namespace zorvi
