#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Reads a model that its scene will show later, so that a dialog need not wait for it. It lets the scene's first
/// frames pass.
class ModelPreloader : public Component {
public:
    /// With the arguments that it will be shown with.
    std::string model;

    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Task ReadSoon();
};

}  // namespace engine
