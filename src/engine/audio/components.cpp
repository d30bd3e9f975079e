/*
 * Makes AudioSource known to the component registry it is given.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Add<AudioSource>();
}

}  // namespace engine
