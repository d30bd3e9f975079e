#pragma once

#include "runtime/character/zorvi_character.h"

namespace support {

/// Deals a deadly blow through the whole damage road. Throws when the victim cannot be hurt.
void Slay(zorvi::ZorviCharacter& victim, zorvi::ZorviCharacter& killer);

}  // namespace support
