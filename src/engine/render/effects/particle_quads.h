#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_settings.h"

namespace engine {

/// Where the emitter of some particles now stands.
struct EmitterPose {
    Vec3 position;
    Quat rotation;
    float scale;
};

/// Adds a particle to the picture as it looks at `age`.
void AddParticle(const Particle& particle, float age, const ParticleSettings& settings, const EmitterPose& emitter,
                 const Rect& region, DrawList& list);

}  // namespace engine
