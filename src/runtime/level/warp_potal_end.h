#pragma once

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace zorvi {

/// The way to the next floor. It is solid for its first second, and takes the hero once.
class WarpPotalEnd : public Component {
public:
    void OnStart() override;
    void OnContactEnter(GameObject& other) override;
};

}  // namespace zorvi
