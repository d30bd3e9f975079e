/*
 * Hands its looks to the model renderers at and below its object. Refresh() gives each of them a
 * pointer to this component, and ApplyTo() writes outline, glow, flash and silhouette into a mesh
 * draw. The flash is worked out from the time of the last hit, so nothing has to be updated each
 * frame.
 */
#include "engine/render/highlight.h"

#include "engine/render/draw_list.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

void Highlight::Describe(Fields& fields) {
    FIELDS(fields, outlineWidth, outlineColor, silhouette, innerGlow, innerGlowWidth, innerGlowColor, flashColor,
           flashSeconds);
}

void Highlight::Refresh() {
    for (ModelRenderer* renderer : Object().GetAllInChildren<ModelRenderer>()) renderer->highlight = this;
}

// Another hit during a flash starts it afresh.
void Highlight::HitFlash() {
    hitAt = GetWorld().time.now;
}

float Highlight::FlashStrength() const {
    if (!hitAt || flashSeconds <= 0) return 0;
    // The fall is slow at first and quick at the end: with 0.18 seconds, the strength is still
    // 0.75 after 0.09.
    const float progress = Clamp01(static_cast<float>(GetWorld().time.now - *hitAt) / flashSeconds);
    return 1 - progress * progress;
}

void Highlight::ApplyTo(MeshDraw& draw) const {
    constexpr float STRONGEST_FLASH = 0.85f;
    if (!IsRunning() || draw.mesh->opaque.empty()) return;
    draw.flash = {flashColor.Rgb(), flashColor.a * FlashStrength() * STRONGEST_FLASH};
    // The width is kept above zero because the lighting divides by it.
    draw.innerGlow = {innerGlowColor.Rgb() * innerGlow, std::max(innerGlowWidth, 0.01f)};
    draw.outline = {outlineColor.Rgb(), outlineWidth};
    draw.silhouette = silhouette.Rgba();
}

}  // namespace engine
