#include "effect/catalogue/popups/cut_in_layout.h"

#include <cstdio>

namespace efEffect {
namespace {

// Seconds of the sweep's moving segments.
constexpr double cut_in_enter_seconds = 4.0 / 15.0;
constexpr double cut_in_drift_seconds = 0.6;
constexpr double cut_in_leave_seconds = 4.0 / 15.0;
// Pixels either side of the centre line the pictures drift across.
constexpr float cut_in_drift_reach = 40.0f;
// How far beyond the screen the pictures start and end, in viewport diagonals.
constexpr float cut_in_far_reach = 2.0f;

template <typename... Values>
std::string formatted(const char* format, Values... values)
{
    const int length = std::snprintf(nullptr, 0, format, values...);
    if (length <= 0)
        return {};
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(std::size_t(length));
    return text;
}

D3DXVECTOR3 unit(float x, float y)
{
    D3DXVECTOR3 direction(x, y, 0.0f);
    D3DXVec3Normalize(&direction, &direction);
    return direction;
}

} // namespace

std::string cut_in_lettered_name(std::int32_t picture, std::int32_t letter)
{
    const char* format = picture < 100 ? "effect\\cutin%02d%c" : picture < 1000 ? "effect\\cutin%03d%c"
                                                                                 : "effect\\cutin%04d%c";
    return formatted(format, picture, int('a' + letter));
}

std::string cut_in_picture_name(std::int32_t picture, std::int32_t letter)
{
    if (letter < 0)
        return formatted(picture < 1000 ? "effect\\cut%03d" : "effect\\cut%04d", picture);
    return cut_in_lettered_name(picture, letter);
}

cut_in_layout_t cut_in_layout(std::int32_t picture, bool withSecond)
{
    cut_in_layout_t layout;
    if (picture == 10) {
        layout.animated = true;
        layout.first = withSecond ? D3DXVECTOR2(-170, 150) : D3DXVECTOR2(30, 150);
        layout.second = {310, 140};
        layout.entry = unit(-1, -1);
        layout.exit = unit(0, -1);
    } else if (picture == 20) {
        layout.animated = true;
        layout.first = withSecond ? D3DXVECTOR2(-130, 140) : D3DXVECTOR2(90, 140);
        layout.second = {270, 150};
        layout.entry = withSecond ? unit(-2, -3) : unit(2, -3);
        layout.exit = withSecond ? unit(-1, 0) : unit(-2, -3);
    }
    return layout;
}

cut_in_sweep_t cut_in_sweep(const cut_in_layout_t& layout, float diagonal, double holdSeconds)
{
    const D3DXVECTOR3 e = layout.entry, x = layout.exit;
    const float far = cut_in_far_reach * diagonal, near = cut_in_drift_reach;
    cut_in_sweep_t sweep;
    sweep.durations = {cut_in_enter_seconds, cut_in_drift_seconds, cut_in_leave_seconds, holdSeconds};
    sweep.curves = {EaseSqrt, EaseLinear, EaseSquare, nullptr};
    sweep.firstKeys = {e * -far, e * -near, e * near, x * far, x * far};
    sweep.secondKeys = {x * far, e * near, e * -near, e * -far, e * -far};
    sweep.flashKeys = {0, 0, 0, 1, 1};
    return sweep;
}

} // namespace efEffect
