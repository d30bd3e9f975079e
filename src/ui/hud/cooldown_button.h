#pragma once

#include "engine/widgets/controls/button.h"
#include "foundation/prelude.h"

namespace zorvi {

/// A stretch of game time.
struct Cooldown {
    double start = 0;
    float seconds = 0;

    float SecondsLeft(double now) const { return std::max(static_cast<float>(start + seconds - now), 0.0f); }
};

/// A skill or dash button: out of use while a shadow sweeps off it, and flashing once when it is ready again.
class CooldownButton : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void OnUpdate() override;

    Button& GetButton() const { return Object().Require<Button>(); }
    Image& Icon() const { return *imageIcon; }

    /// It runs on while the button is hidden. One of no length is over at once.
    void DelayButtonProcess(Cooldown newCooldown);

private:
    void Show();
    void Flash();

    Ref<Image> imageIcon, imageDelay, imageReady;
    Ref<Text> textDelay;
    Cooldown cooldown;
};

}  // namespace zorvi
