/*
 * Checks the settings of a particle system, draws new particles from them and gives their motion
 * as a formula of age. Spawn settles the random part once; Flight and Fall then compute any later
 * moment directly, without steps from frame to frame. Flight stays in the emitter's space, while
 * Fall is kept apart for the caller to apply along the world's vertical. Reach bounds the result
 * for culling.
 */
#include "engine/render/effects/particle_settings.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

using Shape = ParticleSettings::Shape;

/// A place in the shape, and the way out of it there.
std::pair<Vec3, Vec3> DrawOrigin(const ParticleSettings& settings, Noise& noise) {
    Vec3 outward = noise.Direction();
    if (settings.shape == Shape::Dome) outward.y = std::abs(outward.y);
    if (settings.shape == Shape::Disc || settings.shape == Shape::Ring) outward = Normalized(Flat(outward));
    if (settings.shape == Shape::Box) return {noise.InCube() * settings.box * 0.5f, outward};
    const bool isHollow = settings.shape == Shape::Shell || settings.shape == Shape::Ring;
    // The root spreads particles evenly over a disc: a quarter of them start within half the
    // radius. Point takes this path too, and is a point through its radius of 0.
    return {outward * settings.radius * (isHollow ? 1 : std::sqrt(noise.Unit())), outward};
}

/// How long a speed that drag wears away has counted in full.
float Coasted(float drag, float age) {
    // Without drag this is the age itself, which also avoids dividing by zero.
    return drag > 0 ? Damping(drag, age) / drag : age;
}

// By magnitude, so a range from -3 to 1 gives 3.
float Largest(Vec2 range) {
    return std::max(std::abs(range.x), std::abs(range.y));
}

}  // namespace

void ParticleSettings::Describe(Fields& fields) {
    FIELDS(fields, delay, duration, loop, rate, burst, life, shape, radius, box, speed, direction, spread, velocity,
           gravity, drag, orbit, lands, space, sprite, blend, facing, size, sizes, aspect, stretch, rotation, spin,
           colors, alphas);
    const XmlNode& xml = fields.Node();
    // The ramps, and the maximum in Reach, need at least one value.
    if (sizes.empty() || colors.empty() || alphas.empty()) xml.Fail("a list over a particle's life is empty");
    // The life divides a particle's age, and the duration is the interval between bursts.
    if (duration <= 0 || life.x <= 0 || life.y < life.x) xml.Fail("the duration and the life must be above zero");
    if (rate < 0 || burst < 0) xml.Fail("the rate and the burst cannot be negative");
    if (stretch > 0 && !xml.Has("facing")) facing = Facing::Velocity;
    if (facing != Facing::Debris) return;
    // Replaces even a sprite that the node gives, whereas its blend is kept.
    sprite = "square";
    if (!xml.Has("blend")) blend = Blend::Alpha;
}

Particle ParticleSettings::Spawn(Noise& noise) const {
    const auto [origin, outward] = DrawOrigin(*this, noise);
    const Vec3 aim = direction == Vec3(0) ? outward : Normalized(direction);
    // A random direction at right angles to the aim.
    const Vec3 sideways = Normalized(glm::cross(aim, noise.Direction()));
    // The root fills the cone evenly: with a spread of 30 degrees, a draw of 0.25 gives 15.
    const float off = glm::radians(spread) * std::sqrt(noise.Unit());
    const Vec3 heading = aim * std::cos(off) + sideways * std::sin(off);
    // The members draw from the noise in the order written here, so a new order would change the
    // particles that a seed gives.
    return {.life = noise.Between(life),
            .origin = origin,
            .velocity = heading * noise.Between(speed) + velocity,
            .size = noise.Between(size),
            .rotation = noise.Between(rotation),
            .spin = noise.Between(spin),
            .axis = noise.Direction()};
}

std::pair<Vec3, Vec3> ParticleSettings::Flight(const Particle& particle, float age) const {
    const float coasted = Coasted(drag, age);
    const Vec3 place = particle.origin + particle.velocity * coasted;
    const Vec3 pace = particle.velocity * (1 - drag * coasted);
    if (orbit == 0) return {place, pace};
    const Quat turn = Turn(orbit * age);
    // Turning the place adds a speed across it: 2 out at 90 degrees a second gives about 3.14.
    return {turn * place, turn * (pace + glm::cross(UP, place) * glm::radians(orbit))};
}

Vec2 ParticleSettings::Fall(float age) const {
    const float coasted = Coasted(drag, age);
    // With a gravity of 10 and no drag, an age of 2 gives a fall of 20 at a speed of 20.
    return gravity * Vec2(drag > 0 ? (age - coasted) / drag : age * age / 2, coasted);
}

float ParticleSettings::Reach() const {
    const float fastest = Largest(speed) + glm::length(velocity);
    const float start = shape == Shape::Box ? glm::length(box) / 2 : radius;
    const float largest = Largest(size) * std::ranges::max(sizes) * std::max(aspect, 1.0f) + fastest * stretch;
    // Adds up the worst cases, as if each came at once, in the emitter's units; the caller applies
    // its scale.
    return start + fastest * Coasted(drag, life.y) + std::abs(Fall(life.y).x) + largest;
}

}  // namespace engine
