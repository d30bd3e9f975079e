#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace framework {

/// A word or number that pops up, drifts aside and upwards, and fades within its lifetime.
class FloatingText : public Poolable {
public:
    /// In the label's own units.
    float rise = 110;
    float scatter = 55;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Show(std::string text, Color color, float scale);

private:
    void Pose() const;

    Ref<Text> label;
    Ref<CanvasGroup> group;
    float size = 1;
    float drift = 0;
    float age = 0;
};

}  // namespace framework
