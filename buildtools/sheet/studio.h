#pragma once

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "options.h"
#include "page.h"

namespace sheet {

/// One subject, dressed and playing one thing.
struct Take {
    std::string subject;
    /// Shown besides the parts that all takes show.
    std::string part;
    std::string clip;
};

/// A floor and a camera in a world of their own.
class Studio {
public:
    explicit Studio(const Options& options);

    /// One for each alternative and clip that the options ask for.
    std::vector<Take> TakesOf(const std::string& subject);
    /// A cell for each view and frame.
    std::vector<Cell> Shoot(const Take& take);

    World world;

private:
    void SetUp(const Take& take);
    void Show(const std::string& part);
    void StartClip(const std::string& clip);
    std::vector<float> FrameTimes(const Take& take) const;
    void RunTo(float time);
    /// Adds the corners of all that is now seen of the subject.
    void Measure(std::vector<Vec3>& points);
    void Frame(const std::vector<Vec3>& points, Vec2 view);
    int CountTriangles() const;

    const Options& options;
    /// Carries the subject and the camera.
    GameObject* dolly;
    Camera* camera;
    Ref<GameObject> stand;
    float clock = 0;
};

}  // namespace sheet
