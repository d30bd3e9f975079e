/*
 * Takes three pictures from a profile and tints head and hair with the colours it chose.
 */
#include "ui/common/portrait.h"

#include "engine/scene/fields.h"
#include "foundation/constants/player.h"

namespace zorvi {

void Portrait::Describe(Fields& fields) {
    BIND(fields, imageCharacterHead, imageCharacterHair, imageCharacterBody);
}

void Portrait::Show(const PlayerProfile& looks) {
    imageCharacterHead->SetSprite(looks.CharacterHead());
    imageCharacterHair->SetSprite(looks.CharacterHair());
    imageCharacterBody->SetSprite(looks.CharacterBody());
    // The lookups throw for an index outside the colour tables. The body picture keeps its own
    // colour.
    imageCharacterHead->color = Color::FromRgb(CO::SKIN_COLOR_ARRAY.at(looks.SkinColorIndex));
    imageCharacterHair->color = Color::FromRgb(CO::HAIR_COLOR_ARRAY.at(looks.HairColorIndex));
}

}  // namespace zorvi
