#pragma once

#include "engine/widgets/image.h"
#include "framework/prelude.h"

namespace framework {

/// Shows a value as the fill of an image. What was just lost lingers in a second image behind it.
class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void SetValue(float value, float min, float max);
    float Progress() const { return fill->fillAmount; }

protected:
    virtual void OnLoss();

private:
    Ref<Image> fill;
    Ref<Image> trail;
    Tween catchUp;
};

}  // namespace framework
