/*
 * Turns one particle at a given age into quads of the draw list. MomentOf works out its place,
 * speed, size and colour in the world from the settings and the emitter. Debris then becomes a
 * small solid, and anything else one sprite, whose axes SpriteAxes picks by its facing before
 * AddParticle stretches, shifts and turns it. Nothing is kept between calls.
 */
#include "engine/render/effects/particle_quads.h"

namespace engine {
namespace {

using Facing = ParticleSettings::Facing;

/// Keeps what lies on the ground clear of uneven tiles and of shadows.
constexpr float GROUND_LIFT = 0.06f;

/// A particle at one moment, in the world.
struct Moment {
    Vec3 center;
    Vec3 velocity;
    // Half the width and half the height.
    Vec2 half;
    // In degrees.
    float angle;
    Color color;
    // Turns the emitter's space into the world's.
    Quat frame;
};

Moment MomentOf(const Particle& particle, float age, const ParticleSettings& settings, const EmitterPose& emitter) {
    const bool isLocal = settings.space == ParticleSettings::Space::Local;
    // Local particles follow the emitter as it turns now; others keep the rotation it had at their
    // birth.
    const Quat frame = isLocal ? emitter.rotation : particle.orientation;
    const auto [place, pace] = settings.Flight(particle, age);
    const Vec2 fall = settings.Fall(age);
    const float progress = age / particle.life;
    // A size of 2, a ramp value of 0.5 and an emitter scale of 3 give a half width of 1.5.
    const float half = particle.size * SampleRamp(settings.sizes, progress) * emitter.scale / 2;
    Color color = particle.color * SampleRamp(settings.colors, progress);
    color.a *= SampleRamp(settings.alphas, progress);

    // The fall is taken off after the frame has turned the flight, so gravity pulls down the
    // world's y however the emitter is tilted.
    Moment moment{(isLocal ? emitter.position : particle.anchor) + (frame * place - UP * fall.x) * emitter.scale,
                  (frame * pace - UP * fall.y) * emitter.scale,
                  {half, half * settings.aspect},
                  particle.rotation + particle.spin * age,
                  color,
                  frame};
    if (settings.lands) moment.center.y = std::max(moment.center.y, half / 2);
    return moment;
}

/// An eight-sided chip. Its faces towards the eye never overlap, so it needs no depth of its own.
void AddDebris(const Moment& moment, Vec3 axis, Blend blend, Vec2 uv, DrawList& list) {
    // The axis also shifts the starting angle, so chips of equal rotation do not look alike.
    const glm::mat3 axes = glm::mat3_cast(Turn(moment.angle + axis.x * 180, axis));
    const Vec3 towardsEye = list.TowardsEye(moment.center);
    // The three bits choose an end of each axis: face 5 takes the positive a and c and the
    // negative b. The unequal lengths make the chip lopsided.
    for (int face = 0; face < 8; ++face) {
        const Vec3 a = axes[0] * moment.half.x * (face & 1 ? 1.0f : -0.7f);
        const Vec3 b = axes[1] * moment.half.y * (face & 2 ? 1.0f : -1.0f);
        const Vec3 c = axes[2] * moment.half.x * (face & 4 ? 0.8f : -1.0f);
        Vec3 normal = Normalized(glm::cross(b - a, c - a));
        // The order of the corners winds differently from face to face. The middle lies inside, so
        // a normal that points away from `a` points inwards.
        if (glm::dot(normal, a) < 0) normal = -normal;
        if (glm::dot(normal, towardsEye) <= 0) continue;
        const float shade = 0.72f + 0.42f * glm::dot(normal, list.lighting.towardsKey);
        const auto paint = ToBytes(Premultiplied(moment.color * Color{shade, shade, shade, 1}, blend));
        const auto corner = [&](Vec3 offset) { return SpriteBatch::Vertex{moment.center + offset, uv, paint}; };
        // A triangle goes in as a quad with its last corner doubled.
        list.Sprites(blend).AddQuad({corner(a), corner(b), corner(c), corner(c)});
    }
}

/// The unit directions of the sprite's right and top, before it is turned.
std::pair<Vec3, Vec3> SpriteAxes(const Moment& moment, Facing facing, const DrawList& list) {
    const Vec3 right = Normalized(Vec3(list.eyeToWorld[0]));
    if (facing == Facing::Ground) return {moment.frame * RIGHT, moment.frame * FORWARD};
    if (facing == Facing::Upright) return {right, UP};
    if (facing == Facing::Velocity) {
        const Vec3 towardsEye = list.TowardsEye(moment.center);
        // Comes out as zero for a particle that stands still or flies along the line of sight; it
        // then faces the camera like any other.
        const Vec3 side = Normalized(glm::cross(towardsEye, moment.velocity));
        if (side != Vec3(0)) return {side, glm::cross(side, towardsEye)};
    }
    return {right, Normalized(Vec3(list.eyeToWorld[1]))};
}

}  // namespace

void AddParticle(const Particle& particle, float age, const ParticleSettings& settings, const EmitterPose& emitter,
                 const Rect& region, DrawList& list) {
    Moment moment = MomentOf(particle, age, settings, emitter);
    if (settings.facing == Facing::Debris)
        return AddDebris(moment, particle.axis, settings.blend, region.Center(), list);

    const auto [right, up] = SpriteAxes(moment, settings.facing, list);
    // Only the speed along the sprite's own top counts: 4 with a stretch of 0.5 adds 1 to the half
    // height, so 2 to the height.
    moment.half.y += std::abs(glm::dot(moment.velocity, up)) * settings.stretch / 2;
    if (settings.facing == Facing::Ground) {
        moment.center.y += GROUND_LIFT;
    } else if (settings.facing == Facing::Upright) {
        // Puts the foot at the particle's place, so it has to come after the stretch.
        moment.center.y += moment.half.y;
    } else {
        // Brought forward along the line of sight, so that the floor does not cut it.
        const float distance = glm::distance(list.Eye(), moment.center);
        // At most half the way, so that the sprite stays in front of the eye.
        const float pull = std::min(moment.half.x, distance / 2);
        moment.center += list.TowardsEye(moment.center) * pull;
        // Keeps its apparent size: pulled from 10 to 9 away, it shrinks to 0.9. An orthographic
        // view shows no such growth.
        if (!list.view.IsOrthographic() && distance > 0) moment.half *= 1 - pull / distance;
    }
    const float sine = std::sin(glm::radians(moment.angle));
    const float cosine = std::cos(glm::radians(moment.angle));
    const bool isStain = settings.facing == Facing::Ground && settings.blend != Blend::Add;
    (isStain ? list.shadows : list.Sprites(settings.blend))
        .AddSprite(moment.center, (right * cosine - up * sine) * moment.half.x,
                   (up * cosine + right * sine) * moment.half.y, region, Premultiplied(moment.color, settings.blend));
}

}  // namespace engine
