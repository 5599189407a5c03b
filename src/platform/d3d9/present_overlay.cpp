#include "platform/d3d9/present_overlay.h"

#include <utility>

namespace orvane::platform::d3d9 {

namespace {

std::function<void()>& overlay()
{
    static std::function<void()> draw;
    return draw;
}

} // namespace

void set_present_overlay(std::function<void()> draw)
{
    overlay() = std::move(draw);
}

void draw_present_overlay()
{
    if (overlay())
        overlay()();
}

} // namespace orvane::platform::d3d9
