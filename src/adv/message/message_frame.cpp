#include "adv/message/message_frame.h"

#include "adv/text/message_font.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/scenario/scenario_state.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <optional>
#include <string>

namespace orvane::adv {

namespace {

constexpr int layout_width = 1280;
constexpr int text_columns_shown = 28;
constexpr int anchor_point_count = 4;
constexpr std::uint32_t frame_play_flags = 8;
constexpr const char* default_frame_name = "message";

struct layout_measures_t {
    int cell = 0;
    int line = 0;
    int text_left = 0;
};

layout_measures_t layout_measures()
{
    layout_measures_t m;
    m.cell = static_cast<int>(1.1 * message_font_size());
    m.line = static_cast<int>(1.45 * m.cell);
    // The cells follow the screen's scale, so the columns are centred on the view as drawn, not
    // on the 1280-pixel layout (which puts them off centre, and off the screen on a large one).
    const core::view_rect_t& view = core::view_rect();
    m.text_left = view.left + (view.right - view.left - text_columns_shown * m.cell) / 2;
    return m;
}

int base_line(int window, const layout_measures_t& m)
{
    const core::view_rect_t& view = core::view_rect();
    if (window == 0)
        return view.bottom;
    return view.top + 4 * m.line + m.line / 2 + 3 * m.cell - m.cell / 2;
}

// True when the slot had no layout and got the default one.
bool make_default_layout(int window)
{
    message_slot_t& slot = message_slots()[window];
    if (slot.textOrigin.y != 0)
        return false;
    const layout_measures_t m = layout_measures();
    const int base = base_line(window, m);
    slot.frameOrigin = {core::view_rect().left, base};
    slot.indicatorPoint = {m.text_left + 29 * m.cell,
                           static_cast<int>(base - m.line / 2 + 2 * core::view_scale())};
    slot.namePoint = {m.text_left, base - 4 * m.line - m.line / 2 + m.cell / 2};
    slot.textOrigin = {m.text_left, base - 3 * m.line - m.line / 2};
    slot.nameShift = 0;
    return true;
}

// The points the frame sprite's current frame carries replace the default layout.
void take_anchor_points(int window, const core::sprite_t& sprite, const std::string& name)
{
    const std::vector<std::uint32_t> points = sprite.anchor_points();
    if (points.empty()) {
        log_printf("%s: %s \"%s\"", "CreateMessageFrame", "no anchor points", name.c_str());
        return;
    }
    message_slot_t& slot = message_slots()[window];
    const double scale = core::view_scale();
    const int left = core::view_rect().left;
    const int base = base_line(window, layout_measures());
    const int half_cell = layout_measures().cell / 2;
    for (std::size_t i = 0; i < points.size() && i < anchor_point_count; ++i) {
        const int x = static_cast<int>(static_cast<std::int16_t>(points[i] & 0xFFFF) * scale);
        const int y = static_cast<int>(static_cast<std::int16_t>(points[i] >> 16) * scale);
        switch (i) {
        case 0: slot.indicatorPoint = {left + x, base + y}; break;
        case 1: slot.namePoint = {x, base + y - half_cell}; break;
        case 2: slot.textOrigin = {x, base + y}; break;
        default: slot.backPoint = {left + x, base + y}; break;
        }
    }
}

void forget_button_rects()
{
    frame_globals_t& globals = frame_globals();
    for (frame_button_t& button : globals.buttons)
        button.rect = unmeasured_rect;
    globals.buttonsRect = globals.hotZone = unmeasured_rect;
    globals.slideDirection = 0;
}

void play_hover_sound(int button)
{
    const scenario_state_t& state = scenario_state();
    const frame_button_t& b = frame_globals().buttons[button];
    if (b.state == button_over && b.enabled && !state.skipActive && !(state.autoMode && button == button_auto))
        core::shell_port().play_sound("se004");
}

void make_buttons(const core::sprite_t& frame)
{
    const core::view_rect_t& view = core::view_rect();
    for (int i = 0; i < frame_button_count; ++i) {
        frame_button_t& button = frame_globals().buttons[i];
        button.sprite = frame.copy();
        button.enabled = button.enabled ? 1 : 0;
        SetFrameButtonLabel(i);
        play_hover_sound(i);
        std::copy(std::begin(frame.scale), std::end(frame.scale), button.sprite->scale);
        button.sprite->filter = frame.filter;
        button.sprite->set_visible(frame.visible());
        button.sprite->x = float(view.left);
        button.sprite->y = float(view.bottom);
    }
    GetFrameButtonsRect();
    PlaceFrameButtons();
}


// The lines of the main window that the choice menu and the button bar read. They follow the
// default layout too, so a choice has its place without a frame.
void take_main_window_lines()
{
    const message_slot_t& slot = message_slots()[0];
    frame_globals().textTopLine = slot.textOrigin.y - layout_measures().line;
    frame_globals().choiceBase = 2 * std::min(slot.textOrigin.y, slot.namePoint.y) - core::view_rect().bottom;
}

bool make_frame(int window)
{
    message_slot_t& slot = message_slots()[window];
    if (slot.frameSprite)
        return true;
    const bool new_layout = make_default_layout(window);
    if (window == 0) {
        take_main_window_lines();
        forget_button_rects();
    }
    const std::string name = slot.frameName.empty() ? default_frame_name : slot.frameName;
    const bool default_missing =
        slot.frameName.empty() && !SpriteFileExists(frame_globals().defaultFrameFound, default_frame_name);
    if (name[0] == '*' || default_missing)
        return false;
    slot.frameSprite = core::sprite_port().create(name);
    if (!slot.frameSprite)
        return false;
    core::sprite_t& frame = *slot.frameSprite;
    frame.play("FRAME", frame_play_flags);
    FitSpriteToScreen(frame);
    frame.set_visible(true);
    frame.x = float(core::view_rect().left);
    frame.y = float(base_line(window, layout_measures()));
    if (window == 0)
        make_buttons(frame);
    if (new_layout)
        take_anchor_points(window, frame, name);
    if (window == 0)
        take_main_window_lines();
    return true;
}

bool empty_rect(const RECT& r)
{
    return r.right - r.left < 1 && r.bottom - r.top < 1;
}

// Draws the button once, invisibly, so that it has bounds.
RECT measure(core::sprite_t& sprite)
{
    RECT rect = sprite.drawn_rect();
    if (!empty_rect(rect))
        return rect;
    const std::uint32_t color = sprite.color;
    sprite.color &= 0x00FFFFFF;
    sprite.draw();
    sprite.color = color;
    return sprite.drawn_rect();
}

void draw_with_alpha(core::sprite_t& sprite, int alpha)
{
    sprite.color = (sprite.color & 0x00FFFFFF) | (std::uint32_t(std::clamp(alpha, 0, 255)) << 24);
    sprite.draw();
}

} // namespace

const char* frame_button_name(int button)
{
    static constexpr const char* names[frame_button_count] = {"SKIP", "AUTO", "LOG", "MENU",
                                                              "SAVE", "QSAVE", "LOAD", "QLOAD"};
    return button >= 0 && button < frame_button_count ? names[button] : "";
}

frame_globals_t& frame_globals()
{
    static frame_globals_t globals;
    return globals;
}

void FitSpriteToScreen(core::sprite_t& sprite)
{
    const float scale = float(core::view_scale());
    std::fill(std::begin(sprite.scale), std::end(sprite.scale), scale);
    sprite.filter = scale == 1.0f ? core::sprite_t::filter_point : core::sprite_t::filter_linear;
}

void ReleaseMessageFrames()
{
    for (message_slot_t& slot : message_slots())
        slot.frameSprite.reset();
    for (frame_button_t& button : frame_globals().buttons)
        button.sprite.reset();
    forget_button_rects();
}

bool SpriteFileExists(std::optional<bool>& found, const char* name)
{
    if (!found)
        found = core::sprite_port().file_exists(name);
    return *found;
}

bool CreateMessageFrame()
{
    const int window = current_window_index();
    if (window != 0 && !message_slots()[0].frameSprite)
        make_frame(0);
    return make_frame(window);
}

void SetFrameButtonLabel(int button, bool first_when_missing)
{
    if (button < 0 || button >= frame_button_count)
        return;
    const frame_button_t& b = frame_globals().buttons[button];
    if (!b.sprite)
        return;
    static constexpr const char* words[] = {"ENABLE", "OVER", "DOWN", "DOWN"};
    const std::string label = std::string(frame_button_name(button)) + "_" + (b.enabled ? words[b.state] : "DISABLE");
    // Playing sets the flags anew: the button keeps its visibility.
    const std::uint32_t flags = frame_play_flags | (b.sprite->flags & core::play_visible);
    if (b.sprite->has_label(label))
        b.sprite->play(label, flags);
    else if (first_when_missing)
        b.sprite->play_first(flags);
}

bool SetFrameButtonState(int state, int button)
{
    if (button < 0 || button >= frame_button_count || state < 0 || state > button_latched)
        return false;
    frame_button_t& b = frame_globals().buttons[button];
    if (b.state == state)
        return false;
    b.state = state;
    SetFrameButtonLabel(button);
    play_hover_sound(button);
    return true;
}

bool GetFrameButtonRect(RECT& out, int button, bool keep)
{
    auto refuse = [&](RECT* cached) {
        if (!keep) {
            out = RECT{};
            if (cached)
                *cached = RECT{};
        }
        return false;
    };
    if (button < 0 || button >= frame_button_count)
        return refuse(nullptr);
    frame_button_t& b = frame_globals().buttons[button];
    RECT rect = b.rect;
    if (rect.left == INT_MAX)
        rect = b.sprite ? measure(*b.sprite) : RECT{};
    if (empty_rect(rect))
        return refuse(&b.rect);
    b.rect = out = rect;
    return true;
}

RECT GetFrameButtonsRect()
{
    RECT& all = frame_globals().buttonsRect;
    if (all.left != INT_MAX)
        return all;
    std::optional<RECT> bounds;
    for (int i = 0; i < frame_button_count; ++i) {
        RECT rect;
        if (!GetFrameButtonRect(rect, i, false))
            continue;
        if (!bounds)
            bounds = rect;
        bounds->left = std::min(bounds->left, rect.left);
        bounds->top = std::min(bounds->top, rect.top);
        bounds->right = std::max(bounds->right, rect.right);
        bounds->bottom = std::max(bounds->bottom, rect.bottom);
    }
    all = bounds.value_or(RECT{});
    return all;
}

int GetFrameSlideDirection()
{
    frame_globals_t& globals = frame_globals();
    if (globals.slideDirection != 0)
        return globals.slideDirection;
    const RECT bar = GetFrameButtonsRect();
    const int width = bar.right - bar.left;
    const int height = bar.bottom - bar.top;
    if (width < 1 && height < 1)
        return 0;
    if (width < height)
        globals.slideDirection = (bar.left + bar.right) / 2.0 >= layout_width / 2 ? -1 : -2;
    else
        globals.slideDirection = (bar.top + bar.bottom) / 2.0 >= globals.textTopLine ? 2 : 1;
    return globals.slideDirection;
}

void PlaceFrameButtons()
{
    frame_globals_t& globals = frame_globals();
    const core::view_rect_t& view = core::view_rect();
    float x = float(view.left);
    float y = float(view.bottom);
    if (globals.slideProgress < 1) {
        const RECT bar = GetFrameButtonsRect();
        const float hidden = float(1 - globals.slideProgress);
        switch (globals.slideDirection) {
        case 1: y -= float(bar.bottom - bar.top) * hidden; break;
        case 2: y += float(bar.bottom - bar.top) * hidden; break;
        case -2: x -= float(bar.right - bar.left) * hidden; break;
        case -1: x += float(bar.right - bar.left) * hidden; break;
        default: break;
        }
    }
    for (frame_button_t& button : globals.buttons) {
        if (!button.sprite)
            continue;
        button.sprite->x = x;
        button.sprite->y = y;
    }
}

void install_message_frame()
{
    message_hooks_t& hooks = message_hooks();
    hooks.ensure_frame = [](int window) {
        scenario_state_t& state = scenario_state();
        const int current = state.currentWindow;
        state.currentWindow = window;
        CreateMessageFrame();
        state.currentWindow = current;
    };
    hooks.frame_exists = [](int window) { return message_slots()[window].frameSprite != nullptr; };
    hooks.draw_frame = [](int window, int alpha) {
        if (core::sprite_t* frame = message_slots()[window].frameSprite.get())
            draw_with_alpha(*frame, alpha);
    };
    hooks.draw_frame_buttons = [](float alpha) {
        for (frame_button_t& button : frame_globals().buttons)
            if (button.sprite)
                draw_with_alpha(*button.sprite, static_cast<int>(alpha * 255));
    };
    hooks.release_frames = ReleaseMessageFrames;
}

} // namespace orvane::adv
