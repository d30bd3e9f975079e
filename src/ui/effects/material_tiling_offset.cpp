/*
 * Applies a texture offset and a colour to one renderer's material, once, when the component is
 * created.
 */
#include "ui/effects/material_tiling_offset.h"

#include "engine/scene/fields.h"

namespace zorvi {

void MaterialTilingOffset::Describe(Fields& fields) {
    FIELDS(fields, xOffset, yOffset, color, r);
}

void MaterialTilingOffset::OnCreate() {
    // A renderer set in the fields wins over the object's own; with neither, nothing is changed.
    if (!r) r = Object().Get<ModelRenderer>();
    if (!r) return;
    r->material.mainTextureOffset = {xOffset, yOffset};
    r->material.SetColor(Material::MAIN_COLOR, color);
}

}  // namespace zorvi
