#include "scene/puppet/facing.h"

#include "foundation/runtime/numeric.h"
#include "foundation/text/bounded_format.h"

#include <cmath>

namespace orvane::puppet {

namespace {

constexpr float two_pi = 6.2831855f;
constexpr float pi_8 = 0.39269909f;
constexpr float pi_4 = 0.7853982f;
constexpr float pi_2 = 1.5707964f;
// The single-view hysteresis: mirrored from 15 up to 165 degrees, unmirrored again only from
// 195 up to 345 degrees.
constexpr float mirror_from = 0.2617994f, mirror_to = 2.8797934f;
constexpr float keep_below = 3.403392f, keep_from = 6.0213861f;

float wrap(float angle) { return wrap_to_period(angle, two_pi); }

// The whole part of a non-negative quotient; a NaN angle counts as 0.
int sector(float v, float width) { return std::isnan(v) ? 0 : int(v / width); }

int non_negative_mod(int value, int period) { return ((value % period) + period) % period; }

// Views of mode 2 by eighth k: the view index and the flip, -1 keeping the previous flip.
constexpr struct {
    std::int32_t view;
    int flip;
} diagonal_views[8] = {{1, -1}, {1, 0}, {1, 0}, {3, 0}, {3, -1}, {3, 1}, {1, 1}, {1, 1}};

} // namespace

bool format_label(char (&out)[256], std::string_view name, std::int32_t scheme, std::int32_t digit)
{
    const int written = sprintf256(out, scheme == label_scheme_long ? "%.*s_00" : "%.*s_0", int(name.size()), name.data());
    if (written <= 0)
        return false;
    out[written - 1] = char('0' + digit);
    return true;
}

std::string format_label(std::string_view name, std::int32_t scheme, std::int32_t digit)
{
    std::string label(name);
    label += scheme == label_scheme_long ? "_00" : "_0";
    label.back() = char('0' + digit);
    return label;
}

std::int32_t choose_facing_mode(const std::array<bool, 5>& views)
{
    if (views[0] && views[1] && views[2] && views[3] && views[4])
        return 4;
    if (views[1] && views[3])
        return 2;
    if (views[0] && views[2] && views[4])
        return 3;
    return views[0] ? 1 : 0;
}

void set_facing_mode(facing_t& facing, std::int32_t mode)
{
    if (facing.mode == mode)
        return;
    facing.mode = mode;
    facing.view = -1;
}

bool update_facing(facing_t& facing, float direction, float tilt)
{
    switch (facing.mode) {
    case 4:
    case 2: {
        const float v = wrap(direction + tilt + pi_8);
        const int k = non_negative_mod(4 + sector(v, pi_4), 8);
        if (facing.mode == 4) {
            facing.flip = k > 4;
            facing.view = k > 4 ? 8 - k : k;
        } else {
            facing.view = diagonal_views[k].view;
            if (diagonal_views[k].flip >= 0)
                facing.flip = diagonal_views[k].flip != 0;
        }
        break;
    }
    case 3: {
        const float v = wrap(direction + tilt + pi_4);
        const int k = 2 * non_negative_mod(2 + sector(v, pi_2), 4);
        facing.flip = k == 6;
        facing.view = k == 6 ? 2 : k;
        break;
    }
    default: {
        facing.view = 0;
        const float v = wrap(direction + tilt);
        if (std::isnan(v))
            facing.flip = false;
        else if (facing.flip)
            facing.flip = v >= keep_from || v < keep_below;
        else
            facing.flip = v >= mirror_from && v < mirror_to;
        break;
    }
    }
    return facing.flip;
}

} // namespace orvane::puppet
