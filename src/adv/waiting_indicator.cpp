#include "adv/waiting_indicator.h"

#include "adv/glyph_timeline.h"
#include "adv/message_hooks.h"
#include "adv/message_window.h"
#include "adv/scenario_state.h"
#include "core/view_rect.h"
#include "device/d3d/d3d_plane.h"
#include "device/d3d/d3dfont.h"
#include "device/input/di_application.h"
#include "foundation/key_custom.h"
#include "platform/dinput/dik.h"
#include "platform/text/cp932.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace orvane::adv {

namespace {

constexpr unsigned shown_bit = 0x2;
constexpr int skip_binding = 6;
constexpr std::uint32_t skip_key_built_in = 0x1F; // S

bool key_down(const DIApplication* input, std::uint32_t code)
{
    return input && code < 256 && (input->keys[code] & 0x80);
}

bool key_pressed(const DIApplication* input, std::uint32_t code)
{
    return key_down(input, code) && !(input->prevKeys[code] & 0x80);
}

int line_cell()
{
    return static_cast<int>(current_slot().fontDesc.logfont.lfHeight * -1.1);
}

} // namespace

waiting_indicator_t& waiting_indicator()
{
    static waiting_indicator_t indicator;
    return indicator;
}

void SetEnterCursor(bool enabled, bool follow_text, bool simple)
{
    waiting_indicator_t& indicator = waiting_indicator();
    indicator.enabled = enabled;
    indicator.followText = follow_text;
    indicator.simple = simple;
}

bool CreateWaitingSprite()
{
    waiting_indicator().showBits = 3;
    return true;
}

void DestroyWaitingSprite()
{
    waiting_indicator().showBits = 0;
}

void ShowWaitingSprite(bool show)
{
    unsigned& bits = waiting_indicator().showBits;
    bits = show ? bits | shown_bit : bits & ~shown_bit;
}

POINT WaitingIndicatorPoint(bool skipping)
{
    const message_slot_t& slot = current_slot();
    POINT point{slot.indicatorPoint.x, slot.indicatorPoint.y};
    if (!waiting_indicator().followText || skipping)
        return point;
    const POINT end = GetTextEndPoint();
    const core::view_rect_t& screen = core::view_rect();
    const float plane_x = slot.wordPlane ? slot.wordPlane->position[0] : float(screen.left);
    const float plane_y = slot.wordPlane ? slot.wordPlane->position[1] : float(screen.top);
    return {static_cast<LONG>(end.x + plane_x), static_cast<LONG>(end.y + plane_y)};
}

void PlaceWaitingSprite(bool skipping, double milliseconds)
{
    const waiting_indicator_t& indicator = waiting_indicator();
    D3DFont* font = current_slot().font;
    if (!indicator.enabled || !(indicator.showBits & shown_bit) || !font)
        return;
    const POINT point = WaitingIndicatorPoint(skipping);
    const int cell = line_cell();
    const double bounce = std::abs(std::sin(milliseconds / 333.0)) * core::view_scale() * -4.0;
    const float x = float(point.x + cell / 2);
    const float y = float(point.y + cell - static_cast<int>(bounce));
    static const std::string triangle = platform::text::utf8_to_cp932("▼");
    font->Draw(x, y, nullptr, 0, triangle.data(), triangle.data() + triangle.size(), font->scale_x, font->scale_y, 0,
               0xFFFFFFFF, nullptr, nullptr, nullptr);
}

void UpdateModeIndicator() {}

bool SkipRequested()
{
    scenario_state_t& state = scenario_state();
    const DIApplication* input = DIApplication::current();
    const bool ctrl = key_down(input, DIK_LCONTROL) || key_down(input, DIK_RCONTROL);
    if (!ctrl)
        state.ctrlLatch = 0;
    if (state.inputLocked || state.skipDisabled)
        return false;
    if (state.skipToggle || (ctrl && !state.ctrlSkipDisabled && !state.ctrlLatch))
        return true;
    const bool pad_held = input && (input->padState.joy.rgbButtons[2] & 0x80);
    return key_pressed(input, get_key_custom(skip_binding, skip_key_built_in)) || pad_held;
}

void install_waiting_indicator()
{
    message_hooks_t& hooks = message_hooks();
    hooks.show_waiting_indicator = ShowWaitingSprite;
    hooks.set_mode_indicator = UpdateModeIndicator;
    hooks.reveal_at_once = [] { return scenario_state().skipActive != 0; };
}

} // namespace orvane::adv
