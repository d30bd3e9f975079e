#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/effects/particle_settings.h"

namespace engine {

/// Emits particles. Playing only notes the time: who was born since, and where they are now, is worked out when a
/// frame is drawn. The operations reach the systems below this one's object too.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    /// Multiplies the colours of particles born from now on. XML gives it as `color`.
    Color startColor;
    bool playOnEnable = true;
    /// Goes on while the game is paused.
    bool realTime = false;
    /// Destroys its object once nothing on or below it is alive.
    bool destroyWhenDone = false;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Prepare() override;
    void Collect(DrawList& list) override;

    /// Starts over; particles already out live on. A loop that is running just runs on.
    void Play();
    /// Ends the emission; particles already out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();

    /// Still emitting, or about to.
    bool IsPlaying() const;
    /// Playing, or some particle may still be out.
    bool IsAlive() const;

    /// Of this system alone, now.
    size_t ParticleCount();

private:
    /// One stretch of emission.
    struct Run {
        double start;
        double end;
        /// How many bursts, and how many of the steady stream, are behind us.
        int64_t bursts = 0;
        int64_t streamed = 0;
    };

    double Now() const;
    void PlayAlone();
    void StopAlone();
    double LastBirth() const;
    void CatchUp();
    void Emit(double time, int64_t number);
    Task DestroyWhenDone();

    std::optional<Run> run;
    /// No particle of an earlier run outlives this; none born before `clearedAt` is shown.
    double earlierRunsEnd = -1;
    double clearedAt = -1;
    uint32_t seed = 0;
    std::vector<Particle> particles;
    double caughtUpAt = 0;
    Vec3 caughtUpPosition{0};
};

}  // namespace engine
