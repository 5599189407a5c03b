#include "core/view_rect.h"

namespace orvane::core {

view_rect_t& view_rect()
{
    static view_rect_t rect;
    return rect;
}

} // namespace orvane::core
