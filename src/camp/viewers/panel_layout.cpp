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

const panel_layout_t computed_layout = compute_layout();

} // namespace

const panel_layout_t& panel_layout()
{
    return computed_layout;
}

} // namespace orvane::camp
