#pragma once

#include "framework/feedback/progress_bar.h"

namespace framework {

/// The bar that the Health above it keeps. It swells for a moment at each loss. Being a child of its character, it
/// is hidden and destroyed with it.
class HealthBar : public ProgressBar {
public:
    void Show(bool isShown) { Object().SetActive(isShown); }

protected:
    void OnLoss() override;

private:
    Tween bump;
};

}  // namespace framework
