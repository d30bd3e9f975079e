#pragma once

#include "engine/render/model_renderer.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Shifts and tints the texture of one piece of scenery, so that copies of it do not look alike.
class MaterialTilingOffset : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    float xOffset = 0;
    float yOffset = 0;
    Color color = WHITE;
    /// The object's own renderer unless given.
    Ref<ModelRenderer> r;
};

}  // namespace zorvi
