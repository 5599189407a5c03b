#include "effect/catalogue/pattern/screen_rects.h"

namespace efEffect {

effect_screen_rect_t reshaped(const effect_screen_rect_t& rect, rect_form form)
{
    auto [left, top, right, bottom] = rect;
    const float width = right - left;
    const float height = bottom - top;
    switch (form) {
    case rect_form::unchanged:
        break;
    case rect_form::central_sixty_percent:
        left += 0.2f * width, right -= 0.2f * width;
        top += 0.2f * height, bottom -= 0.2f * height;
        break;
    case rect_form::double_width:
        left -= width / 2, right += width / 2;
        break;
    case rect_form::double_height:
        top -= height / 2, bottom += height / 2;
        break;
    }
    return {left, top, right, bottom};
}

void append_screen_rect(std::vector<effect_screen_rect_t>& rects, const CBillboard* particle, rect_form form)
{
    if (!particle)
        return;
    effect_screen_rect_t rect;
    rects.push_back(reshaped(particle->GetScreenRect(rect), form));
}

} // namespace efEffect
