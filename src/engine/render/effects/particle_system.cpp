/*
 * Runs an emitter whose particles are worked out only when they are needed. Play, Stop and Clear
 * move the bounds of a run, for this object's systems and those below it. CatchUp later drops the
 * dead and emits whatever the run owed since the last time, and Collect turns the living into
 * quads. Births have numbers that seed their noise, so a system left out of view can make up its
 * particles afterwards. Times come from Now, on the one clock that `realTime` selects.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/render/effects/particle_quads.h"
#include "engine/render/effects/sprite_atlas.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// When it is reached, new births are dropped and the living stay.
constexpr size_t MAX_PARTICLES = 1000;
// The end of a looping run; negated, it stands for no birth at all.
constexpr double FOREVER = std::numeric_limits<double>::infinity();
/// After a longer gap between drawn frames, the emitter's way from one to the other is anyone's guess.
constexpr double LONGEST_KNOWN_PATH = 0.5;

/// Calls `visit` with the systems on and below `object` until it answers true.
template <class Visit>
bool AnySystem(const GameObject& object, Visit visit) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && visit(*system)) return true;
    return std::ranges::any_of(object.Children(), [&](const GameObject* child) { return AnySystem(*child, visit); });
}

template <class Visit>
void EachSystem(const GameObject& object, Visit visit) {
    // The comma makes the answer false after each visit, so the search goes through the whole
    // tree.
    AnySystem(object, [&](ParticleSystem& system) { return visit(system), false; });
}

/// Calls `happen` for the events, `interval` apart, from the `next` one up to `until`, leaving out any before `since`.
template <class Happen>
void RunEvents(int64_t& next, double start, double interval, double since, double until, Happen happen) {
    // With start 10, interval 0.5 and since 11.2 the next event is number 3, at 11.5. The number
    // does not go back, so no event happens twice.
    next = std::max(next, static_cast<int64_t>(std::ceil((since - start) / interval)));
    // Each time is computed from its number, so rounding errors do not add up.
    for (double time; (time = start + static_cast<double>(next) * interval) <= until; ++next) happen(time, next);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    settings.Describe(fields);
    fields.Read("color", startColor);
    FIELDS(fields, playOnEnable, realTime, destroyWhenDone);
    // Comes after the settings, which may have replaced the sprite for debris.
    SpriteAtlas::Of(GetWorld()).Check(settings.sprite, fields.Node());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) PlayAlone();
    if (destroyWhenDone) StartTask(DestroyWhenDone());
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    run.reset();
    earlierRunsEnd = -1;
    particles.clear();
}

Task ParticleSystem::DestroyWhenDone() {
    constexpr float CHECK_SECONDS = 0.1f;
    // Waits before it checks. Systems on child objects count too, and keep this object until they
    // are done.
    do {
        co_await Seconds(CHECK_SECONDS);
    } while (IsAlive());
    Object().Destroy();
}

double ParticleSystem::Now() const {
    return realTime ? GetWorld().time.realNow : GetWorld().time.now;
}

void ParticleSystem::Play() {
    EachSystem(Object(), [](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop() {
    EachSystem(Object(), [](ParticleSystem& system) { system.StopAlone(); });
}

void ParticleSystem::Clear() {
    EachSystem(Object(), [](ParticleSystem& system) {
        system.particles.clear();
        system.earlierRunsEnd = -1;
        // Keeps CatchUp from making the cleared particles again. A run that has not ended goes on
        // emitting.
        system.clearedAt = system.Now();
        if (system.run && system.run->end <= system.Now()) system.run.reset();
    });
}

bool ParticleSystem::IsPlaying() const {
    // Only the end is compared, so a run still in its delay counts as playing.
    return AnySystem(Object(),
                     [](const ParticleSystem& system) { return system.run && system.Now() < system.run->end; });
}

bool ParticleSystem::IsAlive() const {
    return AnySystem(Object(), [](const ParticleSystem& system) {
        // Judged by the longest life after the last possible birth, since `particles` may be out
        // of date here.
        return system.Now() < std::max(system.earlierRunsEnd, system.LastBirth() + system.settings.life.y);
    });
}

size_t ParticleSystem::ParticleCount() {
    CatchUp();
    return particles.size();
}

void ParticleSystem::PlayAlone() {
    // An endless run goes on undisturbed; any other is cut short and started anew.
    if (!IsRunning() || (run && run->end == FOREVER)) return;
    StopAlone();
    // The old run must emit what it still owes, and leave its end in `earlierRunsEnd`, before the
    // new one replaces it.
    CatchUp();
    earlierRunsEnd = std::max(earlierRunsEnd, LastBirth() + settings.life.y);
    const double start = Now() + settings.delay;
    // With no rate the run ends as it starts, which still leaves room for its one burst.
    run = {start, settings.loop ? FOREVER : start + (settings.rate > 0 ? settings.duration : 0)};
    // Each run gets a new seed, and the object's id sets systems apart.
    seed = Noise(seed + static_cast<uint32_t>(Object().Id())).Bits();
}

void ParticleSystem::StopAlone() {
    // Only ever brings the end forward. Particles already born live out their time.
    if (run) run->end = std::min(run->end, Now());
}

double ParticleSystem::LastBirth() const {
    // A run stopped during its delay ends before its start, and has no births.
    return run && run->end >= run->start ? run->end : -FOREVER;
}

void ParticleSystem::CatchUp() {
    const double now = Now();
    // Goes first, so that the dead take up no room under the limit.
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.bornAt >= particle.life; });
    if (now - caughtUpAt > LONGEST_KNOWN_PATH) caughtUpPosition = GetTransform().Position();
    if (run) {
        // Whatever was born earlier than the longest life ago is dead by now.
        const double since = std::max(now - settings.life.y, clearedAt);
        const double until = std::min(now, run->end);
        const auto burst = [this](double time, int64_t round) {
            // Bursts count down from -1 and the stream up from 0, so they share no numbers: with
            // bursts of 3, round 1 has -4, -5 and -6.
            for (int index = 0; index < settings.burst; ++index) Emit(time, -1 - round * settings.burst - index);
        };
        // Without a loop the bound is the run's start, which lets through the first burst alone.
        RunEvents(run->bursts, run->start, settings.duration, since,
                  settings.loop ? until : std::min(until, run->start), burst);
        if (settings.rate > 0)
            RunEvents(run->streamed, run->start, 1.0 / settings.rate, since, until,
                      [this](double time, int64_t number) { Emit(time, number); });
    }
    // Must follow the events, because Emit places births between the old time and position and the
    // present ones.
    caughtUpAt = now;
    caughtUpPosition = GetTransform().Position();
}

/// A particle depends on its number alone, so it is the same whichever frames were drawn.
void ParticleSystem::Emit(double time, int64_t number) {
    Noise noise(seed + static_cast<uint32_t>(number));
    Particle particle = settings.Spawn(noise);
    const double now = Now();
    // This particle's own life may be shorter than the longest, which CatchUp went by.
    if (now - time >= particle.life || particles.size() >= MAX_PARTICLES) return;
    // Caught up at 2.0 and now at 2.1, a birth at 2.05 lies halfway along the emitter's path.
    const float share = time > caughtUpAt ? static_cast<float>((time - caughtUpAt) / (now - caughtUpAt)) : 1;
    particle.bornAt = time;
    particle.color = startColor;
    particle.anchor = glm::mix(caughtUpPosition, GetTransform().Position(), share);
    particle.orientation = GetTransform().Rotation();
    particles.push_back(particle);
}

void ParticleSystem::Prepare() {
    // World particles stay where they were born, so the emitter's path has to be followed even out
    // of view. Local ones can wait for Collect.
    if (run && settings.space == ParticleSettings::Space::World) CatchUp();
}

void ParticleSystem::Collect(DrawList& list) {
    const double now = Now();
    if (now >= std::max(earlierRunsEnd, LastBirth() + settings.life.y)) return;
    const Mat4& matrix = GetTransform().Matrix();
    const float scale = glm::length(Vec3(matrix[0]));
    const float reach = settings.Reach() * scale;
    const auto isSeen = [&](const Particle& particle) { return list.frustum.Sees(particle.anchor, reach); };
    const bool isLocal = settings.space == ParticleSettings::Space::Local;
    // Local particles move with the emitter, so one test serves them all; others are tested around
    // their own birthplaces.
    if (isLocal ? !list.frustum.Sees(matrix[3], reach) : std::ranges::none_of(particles, isSeen)) return;

    // For a second view at the same time this finds nothing more to emit.
    CatchUp();
    const EmitterPose emitter{matrix[3], GetTransform().Rotation(), scale};
    const Rect& region = SpriteAtlas::Of(GetWorld()).Region(settings.sprite);
    for (const Particle& particle : particles)
        AddParticle(particle, static_cast<float>(now - particle.bornAt), settings, emitter, region, list);
}

}  // namespace engine
