#pragma once

#include "foundation/audio/audio_manager.h"

namespace zorvi {

/// The title scene's audio manager, which every dungeon has. Throws when there is none.
inline AudioManager& AudioOf(const Component& asker) {
    return *Ref<AudioManager>(AudioManager::Instance(asker));
}

}  // namespace zorvi
