#include "adv/message/waiting_indicator.h"

#include "adv/text/glyph_timeline.h"
#include "adv/message/message_frame.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/scenario/nested_updates.h"
#include "adv/scenario/scenario_state.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/font/d3dfont.h"
#include "device/input/di_application.h"
#include "foundation/settings/key_custom.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/dik.h"
#include "platform/text/cp932.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace orvane::adv {

namespace {

constexpr unsigned shown_bit = 0x2;
constexpr int skip_binding = 6;
constexpr std::uint32_t skip_key_built_in = DIK_S;

bool key_down(const DIApplication* input, std::uint32_t code)
{
    return input && code < 256 && (input->keys[code] & 0x80);
}

bool key_pressed(const DIApplication* input, std::uint32_t code)
{
    return key_down(input, code) && !(input->prevKeys[code] & 0x80);
}

constexpr const char* sprite_name = "vemo";
// Play flags of a motion played once and of a looping one (joined with the visibility bit).
constexpr std::uint32_t play_once = 25;
constexpr std::uint32_t play_looping = 0x18;

int line_cell()
{
    return static_cast<int>(current_slot().fontDesc.logfont.lfHeight * -1.1);
}

bool sprite_wanted()
{
    const waiting_indicator_t& indicator = waiting_indicator();
    return indicator.enabled && !indicator.simple;
}

bool sprite_file_exists()
{
    return SpriteFileExists(waiting_indicator().spriteFileFound, sprite_name);
}

// A new sprite at the current window's indicator point, shown as the indicator is.
bool make_sprite()
{
    waiting_indicator_t& indicator = waiting_indicator();
    indicator.sprite = core::sprite_port().create(sprite_name);
    if (!indicator.sprite)
        return false;
    const window_point_t point = current_slot().indicatorPoint;
    indicator.sprite->x = float(point.x);
    indicator.sprite->y = float(point.y);
    FitSpriteToScreen(*indicator.sprite);
    indicator.sprite->set_visible((indicator.showBits & shown_bit) != 0);
    return true;
}

void play_looping_motion(core::sprite_t& sprite, const char* motion)
{
    sprite.play(motion, (sprite.visible() ? core::play_visible : 0) | play_looping);
    sprite.on_motion_end = nullptr;
}

bool watch_mode(core::sprite_t& sprite, double step);

void start_mode_animation(core::sprite_t& sprite)
{
    waiting_indicator_t& indicator = waiting_indicator();
    const int auto_mode = scenario_state().autoMode;
    const std::string mode = auto_mode ? "AUTO" : "SKIP";
    const std::string motion = sprite.motion();
    if (motion == mode || motion == mode + "_BEGIN")
        return;
    sprite.on_frame = watch_mode;
    sprite.on_motion_end = [](core::sprite_t& begun, double) {
        play_looping_motion(begun, waiting_indicator().modeAuto ? "AUTO" : "SKIP");
        return true;
    };
    sprite.play(mode + "_BEGIN", play_once);
    sprite.set_visible(true);
    indicator.modeAuto = indicator.appliedAuto = auto_mode;
}

void end_mode_animation(core::sprite_t& sprite)
{
    waiting_indicator_t& indicator = waiting_indicator();
    const std::string end = indicator.modeAuto ? "AUTO_END" : "SKIP_END";
    const std::string motion = sprite.motion();
    if (motion == end || motion == "STANDARD")
        return;
    sprite.on_frame = watch_mode;
    if (!motion.empty()) {
        sprite.on_motion_end = [](core::sprite_t& ended, double) {
            play_looping_motion(ended, "STANDARD");
            return true;
        };
        sprite.play(end, play_once);
    } else {
        play_looping_motion(sprite, "STANDARD");
    }
    sprite.set_visible(true);
    indicator.appliedAuto = scenario_state().autoMode;
}

// Every frame while installed: a change of the auto mode starts or ends its animation.
bool watch_mode(core::sprite_t& sprite, double)
{
    waiting_indicator_t& indicator = waiting_indicator();
    const int auto_mode = scenario_state().autoMode;
    if (auto_mode == indicator.appliedAuto)
        return true;
    if (auto_mode)
        start_mode_animation(sprite);
    else
        end_mode_animation(sprite);
    indicator.appliedAuto = auto_mode;
    return false;
}

bool main_window_active()
{
    return core::shell_port().main_window_active();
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
    waiting_indicator_t& indicator = waiting_indicator();
    indicator.showBits = 3;
    if (!sprite_wanted() || !sprite_file_exists())
        return true;
    indicator.sprite.reset();
    return make_sprite();
}

void DestroyWaitingSprite()
{
    waiting_indicator_t& indicator = waiting_indicator();
    indicator.showBits = 0;
    indicator.sprite.reset();
}

void ShowWaitingSprite(bool show)
{
    waiting_indicator_t& indicator = waiting_indicator();
    if (indicator.sprite)
        indicator.sprite->set_visible(show);
    unsigned& bits = indicator.showBits;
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
    waiting_indicator_t& indicator = waiting_indicator();
    if (!sprite_wanted())
        indicator.sprite.reset();
    else if (!indicator.sprite && sprite_file_exists())
        make_sprite();
    if (!indicator.enabled)
        return;
    POINT point = WaitingIndicatorPoint(skipping);
    const int cell = line_cell();
    if (core::sprite_t* sprite = indicator.sprite.get()) {
        if (indicator.followText && !skipping)
            point.y -= static_cast<int>(cell * 0.35);
        sprite->x = float(point.x);
        sprite->y = float(point.y);
        sprite->scale[2] = 1.0f;
        if (sprite->visible())
            sprite->draw();
        return;
    }
    D3DFont* font = current_slot().font;
    if (!(indicator.showBits & shown_bit) || !font)
        return;
    const double bounce = std::abs(std::sin(milliseconds / 333.0)) * core::view_scale() * -4.0;
    const float x = float(point.x + cell / 2);
    const float y = float(point.y + cell - static_cast<int>(bounce));
    static const std::string triangle = platform::text::utf8_to_cp932("▼");
    font->Draw(x, y, nullptr, 0, triangle.data(), triangle.data() + triangle.size(), font->scale_x, font->scale_y, 0,
               0xFFFFFFFF, nullptr, nullptr, nullptr);
}

void UpdateModeIndicator()
{
    core::sprite_t* sprite = waiting_indicator().sprite.get();
    if (!sprite || !sprite->visible())
        return;
    const scenario_state_t& state = scenario_state();
    if (state.autoMode || state.skipActive)
        start_mode_animation(*sprite);
    else
        end_mode_animation(*sprite);
}

bool SkipRequested()
{
    scenario_state_t& state = scenario_state();
    // Beneath another mode the keys and buttons are that mode's: only a skip toggled before goes
    // on, and the Ctrl latch waits until the scene reads the keys again.
    const bool beneath_another_mode = nested_scenario_updates() > 0;
    const DIApplication* input = beneath_another_mode ? nullptr : DIApplication::current();
    const bool ctrl = key_down(input, DIK_LCONTROL) || key_down(input, DIK_RCONTROL);
    if (!ctrl && !beneath_another_mode)
        state.ctrlLatch = 0;
    const bool active = main_window_active();
    if ((!active && settings.pause_inactive) || state.inputLocked || state.skipDisabled)
        return false;
    if (state.skipToggle || (ctrl && !state.ctrlSkipDisabled && !state.ctrlLatch && active))
        return true;
    const bool pad_held = input && (input->padState.joy.rgbButtons[2] & 0x80);
    return key_pressed(input, get_key_custom(skip_binding, skip_key_built_in)) || pad_held;
}

bool WheelAdvanceRequested()
{
    const DIApplication* input = DIApplication::current();
    const scenario_state_t& state = scenario_state();
    return input && main_window_active() && state.wheelBaseline < -input->wheelStep && state.wheelGuard <= 0;
}

void install_waiting_indicator()
{
    message_hooks_t& hooks = message_hooks();
    hooks.show_waiting_indicator = ShowWaitingSprite;
    hooks.set_mode_indicator = UpdateModeIndicator;
    // The skip test is taken afresh, not from the frame's start: the unread page that has just
    // stopped the skip is revealed as any unread page is.
    hooks.reveal_at_once = [] { return SkipRequested() || WheelAdvanceRequested(); };
}

} // namespace orvane::adv
