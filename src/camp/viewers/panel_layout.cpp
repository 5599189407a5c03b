#include "camp/viewers/panel_layout.h"

#include <cmath>

namespace orvane::camp {

namespace {

constexpr float panels_right = 1216.0f;

panel_layout_t compute_layout()
{
    const float width = std::round(290.0f);
    return {std::round(24.0f), width, std::round(panels_right - width)};
}

} // namespace

const panel_layout_t& panel_layout()
{
    // Computed on first use, so no other start-up code can see it unset.
    static const panel_layout_t layout = compute_layout();
    return layout;
}

} // namespace orvane::camp
