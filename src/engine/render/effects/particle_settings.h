#pragma once

#include <string>

#include "engine/render/noise.h"
#include "engine/render/ramp.h"

namespace engine {

class Fields;

/// All that is settled about a particle at its birth; the rest follows from its age.
struct Particle {
    double bornAt;
    float life;
    /// In the emitter's space.
    Vec3 origin;
    Vec3 velocity;
    float size;
    float rotation;
    float spin;
    /// The axis that debris tumbles about.
    Vec3 axis;
    Color color;
    /// Where the emitter was.
    Vec3 anchor;
    Quat orientation;
};

/// What a particle system emits; docs/effects.md explains each field. A Vec2 is a range to draw from.
struct ParticleSettings {
    enum class Shape { Point, Sphere, Shell, Dome, Disc, Ring, Box };
    enum class Facing { Camera, Ground, Upright, Velocity, Debris };
    enum class Space { Local, World };

    float delay = 0;
    float duration = 1;
    bool loop = false;
    float rate = 0;
    int burst = 0;
    Vec2 life{1};

    Shape shape = Shape::Point;
    float radius = 0;
    Vec3 box{1};
    Vec2 speed{0};
    /// Zero sends particles outwards from the shape's middle.
    Vec3 direction{0};
    float spread = 0;
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool lands = false;
    Space space = Space::Local;

    std::string sprite = "glow";
    Blend blend = Blend::Add;
    Facing facing = Facing::Camera;
    Vec2 size{1};
    std::vector<float> sizes{1};
    float aspect = 1;
    float stretch = 0;
    Vec2 rotation{0};
    Vec2 spin{0};
    std::vector<Color> colors{WHITE};
    std::vector<float> alphas{1, 1, 0};

    void Describe(Fields& fields);

    /// The emitter fills in the time, the colour and its own place.
    Particle Spawn(Noise& noise) const;
    /// Where a particle is, and how fast it goes, in the emitter's space and without gravity.
    std::pair<Vec3, Vec3> Flight(const Particle& particle, float age) const;
    /// How far gravity has pulled a particle down, and how fast.
    Vec2 Fall(float age) const;
    /// No particle gets further from a still emitter.
    float Reach() const;
};

}  // namespace engine
