#include "ui/menu2/cursor_appearance.h"

#include <cmath>
#include <numbers>

namespace orvane::menu2 {
namespace {

constexpr double pulse_seconds = 1.0;
constexpr double plain_alpha = 0.35;
constexpr double pulse_low = 0.2, pulse_high = 0.5;

} // namespace

void CCursorAppearance::SetSize(float width, float height)
{
    if (!layout_pending && size_ == point_t{width, height})
        return;
    size_ = {width, height};
    layout_pending = true;
}

void CCursorAppearance::SetTarget(float x, float y)
{
    if (!layout_pending && target_ == point_t{x, y})
        return;
    target_ = {x, y};
    layout_pending = true;
}

void CStandardCursorAppearance::Layout()
{
    // Whole cell sizes, with the corners on the pixel edges.
    const float w = std::floor(Size().x + 0.5f), h = std::floor(Size().y + 0.5f);
    corners[0] = {-0.5f, -0.5f};
    corners[1] = {w - 0.5f, -0.5f};
    corners[2] = {w - 0.5f, h - 0.5f};
    corners[3] = {-0.5f, h - 0.5f};
}

void CStandardCursorAppearance::Reset()
{
    time = 0;
    layout_pending = true;
}

void CStandardCursorAppearance::Draw(state_scope_t& scope, const frect_t& rect)
{
    double alpha = plain_alpha;
    if (!plain) {
        const double wave = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * time / pulse_seconds);
        alpha = pulse_low + (pulse_high - pulse_low) * wave;
    }
    const frect_t quad{rect.left + corners[0].x + 0.5f, rect.top + corners[0].y + 0.5f,
                       rect.left + corners[2].x + 0.5f, rect.top + corners[2].y + 0.5f};
    fill_rect(scope, quad, with_opacity(colour, alpha * opacity));
}

} // namespace orvane::menu2
