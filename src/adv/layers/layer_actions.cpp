// What each animation command does to a layer, and the steps after the queue.
#include "adv/layers/scenario_layers.h"

#include "adv/layers/layer_action_math.h"
#include "core/view_rect.h"
#include "device/sound/sound_cache.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace orvane::adv {

namespace {

constexpr float degrees_per_radian = 57.295776f;
constexpr float radians_per_degree = 0.017453292f;

// The shake's own stream: it must not draw from the game's stored generators.
Xorshift::xorshift_t<32>& shake_random()
{
    static Xorshift::xorshift_t<32> random(0x2545F491u);
    return random;
}

void set_blend(CLayer& layer, std::int32_t mode, std::int32_t mosaic)
{
    static constexpr D3DBLEND factors[5][2] = {{D3DBLEND_ONE, D3DBLEND_ZERO},
                                                {D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
                                                {D3DBLEND_SRCALPHA, D3DBLEND_ONE},
                                                {D3DBLEND_ZERO, D3DBLEND_INVSRCCOLOR},
                                                {D3DBLEND_ZERO, D3DBLEND_INVDESTCOLOR}};
    if (mode < 0) {
        layer.mosaicSize = mosaic;
    } else if (mode < 5) {
        layer.src_blend = factors[mode][0];
        layer.dest_blend = factors[mode][1];
    }
}

layer_entry_t* entry_of(const CLayer* layer)
{
    for (layer_entry_t& entry : layer_list())
        if (entry.plane.get() == layer)
            return &entry;
    return nullptr;
}

} // namespace

float lerp(float start, float target, double h) { return float(start + (target - start) * h); }

std::uint32_t lerp_channels(std::uint32_t start, std::uint32_t target, double h)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int(start >> shift & 0xFF), b = int(target >> shift & 0xFF);
        out |= std::uint32_t(std::clamp(int(a + (b - a) * h), 0, 255)) << shift;
    }
    return out;
}

float shake_offset(float amplitude)
{
    const auto bound = std::uint32_t(std::fabs(amplitude * 100));
    const std::uint32_t r = shake_random().next();
    const float offset = bound ? float(r % bound) / 100 : 0.0f;
    return shake_random().next() % 2 == 0 ? -offset : offset;
}

void play_command_sound(const std::string& name, std::int32_t level)
{
    sound::play_buffer(sound::get_sound_buffer(sound::kind_sound_effect, name.c_str(), false), 1.0f, 0.0f, level,
                       nullptr);
}

void CLayer::set_position(float x, float y)
{
    baseX = position[0] = x;
    baseY = position[1] = y;
    flags |= positions_changed;
}

void CLayer::capture_start(layer_command_t& command)
{
    using value = command_value_t;
    switch (command.type) {
    case command_pivot:
        command.start1 = value::of_float(pivot[0]);
        command.start2 = value::of_float(pivot[1]);
        break;
    case command_move_to:
    case command_move_by:
        command.start1 = value::of_float(position[0]);
        command.start2 = value::of_float(position[1]);
        break;
    case command_alpha: command.start1 = value::of_int(std::int32_t(color >> 24)); break;
    case command_scale:
        command.start1 = value::of_float(scale[0]);
        command.start2 = value::of_float(scale[1]);
        break;
    case command_rotate: command.start1 = value::of_float(rotation * degrees_per_radian); break;
    case command_shake:
        command.start1 = value::of_float(shakeX);
        command.start2 = value::of_float(shakeY);
        break;
    case command_scroll:
        command.start1 = value::of_float(scrollU);
        command.start2 = value::of_float(scrollV);
        break;
    case command_colour: command.start1 = value::of_int(std::int32_t(color)); break;
    default: break;
    }
}

void CLayer::apply(const layer_command_t& command, double h)
{
    const float s1 = command.start1.as_float(), s2 = command.start2.as_float();
    const float v1 = command.value1.as_float(), v2 = command.value2.as_float();
    switch (command.type) {
    case command_pivot: {
        const float x = lerp(s1, v1, h), y = lerp(s2, v2, h);
        // At once, the picture stays where it is.
        if (command.duration == 0)
            set_position(position[0] + (x - pivot[0]) * positionFactor, position[1] + (y - pivot[1]) * positionFactor);
        else
            set_position(position[0], position[1]);
        pivot[0] = x;
        pivot[1] = y;
        break;
    }
    case command_move_to:
        set_position(lerp(s1, v1, h), lerp(s2, v2, h));
        moved_ = true;
        break;
    case command_move_by:
        set_position(float(s1 + v1 * h), float(s2 + v2 * h));
        moved_ = true;
        break;
    case command_alpha: {
        const std::int32_t a = command.start1.as_int();
        const auto alpha = std::uint32_t(std::clamp(int(a + (command.value1.as_int() - a) * h), 0, 255));
        color = (color & 0xFFFFFF) | alpha << 24;
        flags |= replace_alpha;
        break;
    }
    case command_scale:
        scale[0] = lerp(s1, v1 * positionFactor, h);
        scale[1] = lerp(s2, v2 * positionFactor, h);
        moved_ = moved_ || scale[0] != 1 || scale[1] != 1;
        flags |= positions_changed;
        break;
    case command_rotate:
        rotation = lerp(s1, v1, h) * radians_per_degree;
        moved_ = true;
        flags |= positions_changed;
        break;
    case command_shake:
        shakeX = lerp(s1, v1, h);
        shakeY = lerp(s2, v2, h);
        moved_ = true;
        if (shakeX == 0 && shakeY == 0) {
            position[0] = baseX;
            position[1] = baseY;
            flags |= positions_changed;
        }
        break;
    case command_blend: set_blend(*this, command.value1.as_int(), command.value2.as_int()); break;
    case command_priority:
        if (layer_entry_t* entry = entry_of(this))
            entry->priority = command.value1.as_int();
        break;
    case command_scroll:
        scrollU = lerp(s1, v1, h);
        scrollV = lerp(s2, v2, h);
        break;
    case command_sound: play_command_sound(command.label, command.value1.as_int()); break;
    case command_colour:
        color = lerp_channels(D3DCOLOR(command.start1.as_int()), D3DCOLOR(command.value1.as_int()), h);
        flags |= replace_colour | replace_alpha;
        break;
    default: break; // the rest act on sprites only, or not at all
    }
}

void CLayer::shake_step(double dt)
{
    shakeClock += dt;
    if ((shakeX == 0 && shakeY == 0) || shakeClock < shake_period)
        return;
    position[0] = baseX + shake_offset(shakeX);
    position[1] = baseY + shake_offset(shakeY);
    flags |= positions_changed;
    while (shakeClock > shake_period)
        shakeClock -= shake_period;
}

void CLayer::scroll_step(double dt)
{
    if (vertices.empty() || fvf != TVERTEX_FVF)
        return;
    auto* quad = reinterpret_cast<TVertex*>(vertices.data());
    const std::span<TVertex> all(quad, vertex_count);
    for (TVertex& v : all) {
        v.tu += float(scrollU * dt);
        v.tv += float(scrollV * dt);
    }
    // Back into (-1, 1) by whole repeats, so the coordinates never lose precision.
    auto wrap = [&](float TVertex::*coordinate) {
        const auto [low, high] = std::minmax_element(all.begin(), all.end(), [&](const TVertex& a, const TVertex& b) {
            return a.*coordinate < b.*coordinate;
        });
        float drop = 0;
        if ((*low).*coordinate < -1)
            drop = std::trunc((*low).*coordinate);
        else if ((*high).*coordinate > 1)
            drop = std::trunc((*high).*coordinate);
        for (TVertex& v : all)
            v.*coordinate -= drop;
    };
    wrap(&TVertex::tu);
    wrap(&TVertex::tv);
    const std::vector<std::byte> rebuilt = vertices;
    CreateVB(primitive_type, fvf, rebuilt.data(), vertex_count, 0, D3DPOOL_SYSTEMMEM);
    filter = D3DTEXF_LINEAR;
}

void CLayer::choose_filter()
{
    const bool still = !moved_ && core::view_scale() == 1.0 && scale[0] == 1 && scale[1] == 1 && rotation == 0 &&
                       pivot[0] == std::floor(pivot[0]) && pivot[1] == std::floor(pivot[1]);
    filter = still ? D3DTEXF_POINT : D3DTEXF_LINEAR;
}

int CLayer::RunCommands(double dt)
{
    moved_ = false;
    if (RunCommandQueue(queue, *this, dt) == 0)
        return 0;
    shake_step(dt);
    if (scrollU != 0 || scrollV != 0)
        scroll_step(dt);
    else
        choose_filter();
    return 1;
}

} // namespace orvane::adv
