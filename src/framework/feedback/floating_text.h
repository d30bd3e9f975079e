#pragma once

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "framework/pools/poolable.h"

namespace framework {

/// A word or number that pops up, drifts aside and upwards, and fades within its lifetime.
/// It pushes up the earlier ones that it would otherwise cover.
class FloatingText : public Poolable {
public:
    /// In the label's own units.
    float rise = 110;
    float scatter = 55;
    float lineHeight = 46;
    /// Texts that start this near each other in the world share a column.
    float columnRadius = 1.1f;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Show(std::string text, Color color, float scale);

private:
    void MakeRoom();
    void Pose() const;

    Ref<Text> label;
    Ref<CanvasGroup> group;
    float size = 1;
    float drift = 0;
    float age = 0;
    /// How far later texts have pushed it up, and how much of that it has glided so far.
    float lift = 0;
    float shownLift = 0;
};

}  // namespace framework
