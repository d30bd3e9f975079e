#pragma once

#include "engine/widgets/controls/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine {

class Button final : public Control {
public:
    Listeners<> onClick;

    /// The image on the button's own object, whose colour tints it. Throws when there is none.
    Image& Face() const { return Object().Require<Image>(); }
    /// The first text inside the button. Throws when there is none.
    Text& Caption() const { return *Ref(Object().GetInChildren<Text>()); }

private:
    void Activate() override { onClick(); }
};

}  // namespace engine
