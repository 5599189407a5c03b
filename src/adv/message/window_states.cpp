#include "adv/message/window_states.h"

#include "adv/text/message_font.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/text_layers.h"
#include "core/view_rect.h"
#include "device/d3d/draw/d3d_plane.h"
#include "foundation/settings/settings.h"

namespace orvane::adv {

namespace {

// In layout pixels: the fade scales with the screen as the window does.
constexpr float strip_fade_height = 32;

int window_of(DWORD user)
{
    return int(user >> 8);
}

window_plane_kind kind_of(DWORD user)
{
    return window_plane_kind(user & 0xFF);
}

void start_fade()
{
    message_globals().fadeTimer = settings.adv_effect_enable ? window_fade_seconds : 0;
}

void update_plane(D3DPlane* plane)
{
    if (plane)
        plane->Update(0);
}

void show_current(bool fade)
{
    const scenario_state_t& state = scenario_state();
    for (message_slot_t& slot : message_slots())
        if (slot.state == window_paused)
            slot.state = state.dualWindows ? window_shown : window_hidden;
    current_slot().state = window_shown;
    if (fade)
        start_fade();
    else
        message_globals().fadeTimer = 0;
}

} // namespace

DWORD window_plane_user(int window, window_plane_kind kind)
{
    return DWORD(window) << 8 | DWORD(kind);
}

double window_fade_factor()
{
    const double f = message_globals().fadeTimer / window_fade_seconds;
    return current_slot().state == window_shown ? f : 1.0 - f;
}

int window_fade_level()
{
    return static_cast<int>(window_fade_factor() * 255.0);
}

D3DCOLOR faded_window_color()
{
    const D3DCOLOR colour = settings.wnd_color;
    const D3DCOLOR alpha = (colour >> 24) * D3DCOLOR(255 - window_fade_level()) / 255;
    return alpha << 24 | (colour & 0xFFFFFF);
}

int window_back_bottom(int window)
{
    const core::view_rect_t& screen = core::view_rect();
    if (window == 0)
        return screen.bottom;
    const int v = static_cast<int>(message_font_size() * -1.1);
    const int w = static_cast<int>(v * 1.45);
    return -4 * w - w / 2 + v / 2 - 3 * v + screen.top;
}

std::array<TVertex, 6> back_strip_vertices(float left, float right, float top, float bottom, D3DCOLOR colour)
{
    const D3DCOLOR clear = colour & 0xFFFFFF;
    const float l = left - 0.5f, r = right - 0.5f;
    const float fade_top = top - strip_fade_height * float(core::view_scale()) - 0.5f;
    return {{{l, fade_top, 0, 1, clear, 0, 0},
             {r, fade_top, 0, 1, clear, 0, 0},
             {l, top - 0.5f, 0, 1, colour, 0, 0},
             {r, top - 0.5f, 0, 1, colour, 0, 0},
             {l, bottom - 0.5f, 0, 1, colour, 0, 0},
             {r, bottom - 0.5f, 0, 1, colour, 0, 0}}};
}

int WindowPlaneUpdate(D3DPlane* plane, double, DWORD user)
{
    const window_plane_kind kind = kind_of(user);
    const double f = window_fade_factor();
    const D3DCOLOR visible = D3DCOLOR(255 - window_fade_level());
    switch (kind) {
    case plane_text_shadow:
    case plane_text_mask:
    case plane_text_word: {
        const float shift = float(4 * f);
        plane->pivot[0] = plane->pivot[1] = kind == plane_text_shadow ? -shift : shift;
        plane->color = 0xFF000000 | visible << 16 | visible << 8 | visible;
        plane->flags |= D3DPlane::positions_changed | D3DPlane::replace_colour;
        break;
    }
    case plane_back_strip: {
        const int window = window_of(user);
        run_hook(message_hooks().ensure_frame, window);
        const core::view_rect_t& screen = core::view_rect();
        const auto strip = back_strip_vertices(float(screen.left), float(screen.right),
                                               float(text_layer_top(message_slots()[window])),
                                               float(window_back_bottom(window)), faded_window_color());
        plane->CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, strip.data(), UINT(strip.size()), 0, D3DPOOL_MANAGED);
        break;
    }
    case plane_back_picture:
        plane->color = faded_window_color();
        plane->flags |= D3DPlane::replace_colour;
        break;
    }
    return 1;
}

void EndPageWindows(bool immediate)
{
    const scenario_state_t& state = scenario_state();
    if (state.dualWindows) {
        const bool current_shown = current_slot().state == window_shown;
        for (message_slot_t& slot : message_slots()) {
            if (current_shown)
                slot.state = slot.state == window_shown ? window_paused : window_hidden;
            else if (slot.state == window_shown)
                slot.state = window_paused;
        }
    } else {
        for (message_slot_t& slot : message_slots())
            slot.state = window_hidden;
    }
    if (!immediate) {
        start_fade();
        return;
    }
    message_globals().fadeTimer = 0;
    UpdateWindowPlanes();
}

void ShowCurrentWindow()
{
    show_current(true);
}

void ShowCurrentWindowImmediate()
{
    show_current(false);
    UpdateWindowPlanes();
}

void UpdateWindowPlanes()
{
    for (message_slot_t& slot : message_slots()) {
        update_plane(slot.shadowPlane);
        update_plane(slot.maskPlane);
        update_plane(slot.wordPlane);
        update_plane(slot.backPlane);
    }
}

void ApplyWindowColor()
{
    // The back plane's own callback knows whether it is a picture or a strip.
    for (message_slot_t& slot : message_slots())
        update_plane(slot.backPlane);
}

} // namespace orvane::adv
