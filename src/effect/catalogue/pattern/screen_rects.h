#pragma once
// The screen rectangles an effect reports for the particles it keeps (CollectScreenRects): the
// particle's own rectangle, or one moved in or widened about its centre.
#include "effect/toolkit/billboard.h"

#include <vector>

namespace efEffect {

enum class rect_form {
    unchanged,
    // Each edge 20 % of the width or height inward (0.4 of the half extent): the central 60 %.
    central_sixty_percent,
    // Twice as wide about the centre, the height unchanged.
    double_width,
    // Twice as high about the centre, the width unchanged.
    double_height,
};

effect_screen_rect_t reshaped(const effect_screen_rect_t& rect, rect_form form);

// Appends the particle's rectangle in that form; nothing for no particle.
void append_screen_rect(std::vector<effect_screen_rect_t>& rects, const CBillboard* particle, rect_form form);

} // namespace efEffect
