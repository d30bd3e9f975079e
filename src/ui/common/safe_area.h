#pragma once

#include "engine/widgets/canvas.h"
#include "foundation/prelude.h"

namespace zorvi {

// On phones that draw under their notch and system bars, these move an area, given by its path below the canvas,
// out from under them. Call each once.

void RaiseAboveBottomBar(Canvas& canvas, std::string_view areaPath);
/// Moves the area's top edge only.
void LowerBelowNotch(Canvas& canvas, std::string_view areaPath);
/// Moves its top and its bottom edge.
void ShrinkToSafeArea(Canvas& canvas, std::string_view areaPath);

}  // namespace zorvi
