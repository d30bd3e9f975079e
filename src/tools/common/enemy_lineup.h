#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Gives its object a child for every enemy template, in the order of their ids, named as the template is and
/// switched off.
class EnemyLineup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    /// When given, a child is an instance of this template that holds only the enemy's animated model, in "Pose".
    std::string stand;
};

}  // namespace zorvi
