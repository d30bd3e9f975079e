#pragma once

#include "runtime/character/fighter.h"

namespace zorvi {

/// Shows each child of its object for as long as the living hero has the buff whose source the child is named after.
class BuffAuras : public Component {
public:
    void OnCreate() override { hero = Object().GetInParents<Fighter>(); }
    void OnUpdate() override;

private:
    Ref<Fighter> hero;
};

}  // namespace zorvi
