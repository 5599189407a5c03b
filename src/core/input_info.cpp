#include "core/input_info.h"

#include "core/direction_keys.h"
#include "core/view_rect.h"
#include "platform/dinput/input_devices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::input_info {
namespace {

constexpr double quarter_pi = std::numbers::pi / 4;
constexpr float stick_dead_band = 0.4f;

bool is_down(std::uint8_t key) { return (key & 0x80) != 0; }

// One key array read as directions: four-way cells and the eight-way bytes in dir8 order.
struct raw_key_direction_t {
    std::uint8_t up = 0, right = 0, down = 0, left = 0;
    std::uint8_t eight[8] = {};

    bool any_cell() const { return is_down(up) || is_down(right) || is_down(down) || is_down(left); }
    int first_eight() const
    {
        for (int i = 0; i < 8; ++i)
            if (is_down(eight[i]))
                return i;
        return -1;
    }
};

raw_key_direction_t raw_key_direction(const std::uint8_t* keys)
{
    raw_key_direction_t raw;
    // Cardinal tables list left, up, right, down; diagonal ones up-left, up-right, down-right, down-left.
    const auto* cardinal = direction_keys_in_force(cardinal_direction_keys());
    const auto* diagonal = direction_keys_in_force(diagonal_direction_keys());
    if (cardinal) {
        raw.left = keys[(*cardinal)[0]];
        raw.up = keys[(*cardinal)[1]];
        raw.right = keys[(*cardinal)[2]];
        raw.down = keys[(*cardinal)[3]];
    } else {
        raw.up = keys[200];
        raw.left = keys[203];
        raw.right = keys[205];
        raw.down = keys[208];
    }
    if (is_down(raw.left) && is_down(raw.right))
        raw.left = raw.right = 0;
    if (is_down(raw.up) && is_down(raw.down))
        raw.up = raw.down = 0;

    auto& e = raw.eight;
    if (diagonal) {
        e[1] = keys[(*diagonal)[1]];
        e[3] = keys[(*diagonal)[2]];
        e[5] = keys[(*diagonal)[3]];
        e[7] = keys[(*diagonal)[0]];
        if (cardinal) {
            e[0] = keys[(*cardinal)[1]];
            e[2] = keys[(*cardinal)[2]];
            e[4] = keys[(*cardinal)[3]];
            e[6] = keys[(*cardinal)[0]];
        } else {
            e[0] = keys[72];
            e[2] = keys[77];
            e[4] = keys[80];
            e[6] = keys[75];
        }
    } else {
        constexpr std::uint8_t numeric_pad[8] = {72, 73, 77, 81, 80, 79, 75, 71};
        for (int i = 0; i < 8; ++i)
            e[i] = keys[numeric_pad[i]];
    }
    const auto pressed = std::count_if(std::begin(e), std::end(e), is_down);
    if (pressed > 1 || raw.any_cell())
        std::fill(std::begin(e), std::end(e), 0);
    return raw;
}

void release(input_inf_t::direction_t& r)
{
    r.repeat = 0;
    r.magnitude = 0;
    r.source = -1;
}

void step_repeat(input_inf_t::direction_t& r, bool held_before, double now, const device_view_t& devices)
{
    if (!held_before) {
        r.repeat = 2;
        r.next_repeat = now + devices.repeat_delay;
    } else if (now > r.next_repeat) {
        r.repeat = 1;
        r.next_repeat = now + devices.repeat_interval;
    } else {
        r.repeat = -1;
    }
}

void key_direction_step(input_inf_t::direction_t& r, const raw_key_direction_t& now_keys,
                        const raw_key_direction_t& before, double now, const device_view_t& devices)
{
    bool held_before;
    if (const int dir8 = now_keys.first_eight(); dir8 >= 0) {
        r.dir8 = dir8;
        r.dir4 = (dir8 % 2 == 0) ? dir8 : (dir8 + 1) % 8; // a diagonal counts as the next cardinal clockwise
        held_before = before.first_eight() >= 0;
    } else if (now_keys.any_cell()) {
        const bool up = is_down(now_keys.up), right = is_down(now_keys.right);
        const bool dn = is_down(now_keys.down), left = is_down(now_keys.left);
        r.dir8 = up ? (right ? 1 : left ? 7 : 0) : dn ? (right ? 3 : left ? 5 : 4) : right ? 2 : 6;
        r.angle = static_cast<float>(r.dir8 * quarter_pi);
        r.dir4 = up ? 0 : dn ? 4 : right ? 2 : 6;
        held_before = before.any_cell();
    } else {
        release(r);
        return;
    }
    step_repeat(r, held_before, now, devices);
    r.magnitude = 1;
    r.source = 1;
}

struct stick_t {
    float x, y;
};

void stick_direction_step(input_inf_t::direction_t& r, stick_t current, stick_t previous, double now,
                          const device_view_t& devices)
{
    const float magnitude = std::sqrt(current.x * current.x + current.y * current.y);
    float angle = std::atan2(current.x, current.y);
    if (angle < 0)
        angle += static_cast<float>(2 * std::numbers::pi);
    if (!(magnitude > stick_dead_band) || std::isnan(angle)) {
        release(r);
        return;
    }
    r.magnitude = magnitude;
    r.angle = angle;
    // Sector edges shifted by 23 and 46 degrees.
    r.dir8 = static_cast<int>(std::trunc((angle + 0.40142572) / 0.7853982)) % 8;
    r.dir4 = 2 * (static_cast<int>(std::trunc((angle + 0.80285144) / 1.5707964)) % 4);
    const bool held_before = std::sqrt(previous.x * previous.x + previous.y * previous.y) > stick_dead_band;
    step_repeat(r, held_before, now, devices);
    r.source = 2;
}

// A pad axis value as a fraction of its side of the range; an unset range reads as centred.
float pad_fraction(std::int32_t value, std::int32_t min, std::int32_t max)
{
    const std::int32_t scale = value < 0 ? -min : max;
    return scale == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(scale);
}

} // namespace

input_inf_t::cursor_t::cursor_t(input_inf_t* owner) : owner(owner)
{
    value.first = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    value.second = false;
}

void input_inf_t::cursor_t::refresh()
{
    const auto pointer = platform::dinput::pointer_position();
    const D3DXVECTOR2 position(pointer.x + 0.5f, pointer.y + 0.5f);
    if (position == value.first)
        return;
    value.first = position;
    value.second = core::view_rect().contains(pointer.x, pointer.y);
    ++owner->cursor_serial;
}

input_inf_t::input_inf_t() : cursor(this) {}

void input_inf_t::update(const device_view_t& devices, double now)
{
    if (++update_serial == 0)
        update_serial = 1;

    if (devices.xinput) {
        stick_direction_step(right_stick_dir, {devices.right_x / 32767.0f, devices.right_y / 32767.0f},
                             {devices.prev_right_x / 32767.0f, devices.prev_right_y / 32767.0f}, now, devices);
        const float d = (static_cast<float>(devices.left_trigger) - devices.right_trigger) / 255.0f;
        trigger = d;
        if (std::fabs(d) > 0.1f) {
            trigger = std::clamp(d, -1.0f, 1.0f);
            trigger_state = 2;
        } else {
            trigger_state = -1;
        }
    } else {
        right_stick_dir = direction_t{};
        trigger_state = -1;
        trigger = 0;
    }

    const stick_t left{pad_fraction(devices.stick_x, devices.pad_min, devices.pad_max),
                       -pad_fraction(devices.stick_y, devices.pad_min, devices.pad_max)};
    const stick_t prev_left{pad_fraction(devices.prev_stick_x, devices.pad_min, devices.pad_max),
                            -pad_fraction(devices.prev_stick_y, devices.pad_min, devices.pad_max)};
    stick_direction_step(stick_dir, left, prev_left, now, devices);

    static const std::uint8_t no_keys[256] = {};
    const auto keys_now = raw_key_direction(devices.keys ? devices.keys : no_keys);
    const auto keys_before = raw_key_direction(devices.prev_keys ? devices.prev_keys : no_keys);
    key_direction_step(key_dir, keys_now, keys_before, now, devices);

    // The source in use keeps priority.
    if (combined.source == 1) {
        key_direction_step(combined, keys_now, keys_before, now, devices);
        if (combined.source == -1)
            stick_direction_step(combined, left, prev_left, now, devices);
    } else {
        stick_direction_step(combined, left, prev_left, now, devices);
        if (combined.source == -1)
            key_direction_step(combined, keys_now, keys_before, now, devices);
    }

    update_wheel(devices);

    if (++cursor.wanted == 0)
        cursor.wanted = 1;
}

void input_inf_t::update_wheel(const device_view_t& devices)
{
    const std::int32_t w = devices.wheel_motion;
    if (!devices.wheel_enabled || devices.wheel_step <= 0 || w == 0)
        return;
    if (wheel_rest == no_wheel_yet)
        wheel_rest = w >= 0 ? -devices.wheel_rearm : devices.wheel_rearm;
    wheel_total += w;
    wheel_rest = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t(wheel_rest) + w, INT32_MIN + 1, INT32_MAX - 1));
    if (wheel_rest < -devices.wheel_step) {
        wheel_rest = devices.wheel_rearm;
        --wheel_steps;
    }
    if (wheel_rest > devices.wheel_step) {
        wheel_rest = -devices.wheel_rearm;
        ++wheel_steps;
    }
}

} // namespace orvane::input_info
