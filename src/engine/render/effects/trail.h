#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/ramp.h"

namespace engine {

/// A ribbon along the way its object has just come.
class Trail : public Drawable {
public:
    /// While false the ribbon grows no further, and what there is dies away.
    bool emitting = true;
    /// Seconds that a place on the ribbon lasts.
    float time = 0.25f;
    /// From head to tail. The ribbon turns its face to the camera.
    std::vector<float> width{0.3f, 0};
    /// Makes it the sweep of a blade instead: the ribbon spans from the object to this point of its own space.
    std::optional<Vec3> tip;
    Color color;
    std::vector<Color> colors{WHITE, WHITE.WithAlpha(0)};
    Blend blend = Blend::Add;
    /// Its width lies across the ribbon and its top at the head.
    std::string sprite = "beam";

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Prepare() override;
    void Collect(DrawList& list) override;

    void Clear() { samples.clear(); }

private:
    struct Sample {
        Vec3 base;
        Vec3 tip;
        double time;
    };

    void AddSample(const Sample& sample);
    std::pair<Vec3, Vec3> Edges(size_t index, float age, const DrawList& list) const;

    /// The oldest first.
    std::vector<Sample> samples;
};

}  // namespace engine
