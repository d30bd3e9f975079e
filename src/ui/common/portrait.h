#pragma once

#include "engine/widgets/image.h"
#include "model/characters/player_profile.h"

namespace zorvi {

/// A hero's head and shoulders: three pictures, tinted and laid over one another.
class Portrait : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const PlayerProfile& looks);

private:
    Ref<Image> imageCharacterHead, imageCharacterHair, imageCharacterBody;
};

}  // namespace zorvi
