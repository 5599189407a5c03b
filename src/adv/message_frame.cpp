#include "adv/message_frame.h"

#include "adv/message_font.h"
#include "adv/message_hooks.h"
#include "adv/message_window.h"
#include "adv/scenario_state.h"
#include "core/view_rect.h"

#include <algorithm>

namespace orvane::adv {

namespace {

constexpr int layout_width = 1280;
constexpr int text_columns_shown = 28;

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
    m.text_left = (layout_width - text_columns_shown * m.cell) / 2;
    return m;
}

int base_line(int window, const layout_measures_t& m)
{
    const core::view_rect_t& view = core::view_rect();
    if (window == 0)
        return view.bottom;
    return view.top + 4 * m.line + m.line / 2 + 3 * m.cell - m.cell / 2;
}

void make_default_layout(int window)
{
    message_slot_t& slot = message_slots()[window];
    if (slot.textOrigin.y != 0)
        return;
    const layout_measures_t m = layout_measures();
    const int base = base_line(window, m);
    slot.frameOrigin = {core::view_rect().left, base};
    slot.indicatorPoint = {m.text_left + 29 * m.cell,
                           static_cast<int>(base - m.line / 2 + 2 * core::view_scale())};
    slot.namePoint = {m.text_left, base - 4 * m.line - m.line / 2 + m.cell / 2};
    slot.textOrigin = {m.text_left, base - 3 * m.line - m.line / 2};
    slot.nameShift = 0;
}

bool make_frame(int window)
{
    if (message_slots()[window].frameSprite)
        return true;
    make_default_layout(window);
    if (window == 0) {
        const message_slot_t& slot = message_slots()[0];
        const layout_measures_t m = layout_measures();
        frame_globals().textTopLine = slot.textOrigin.y - m.line;
        frame_globals().choiceBase = 2 * std::min(slot.textOrigin.y, slot.namePoint.y) - core::view_rect().bottom;
    }
    return false;
}

} // namespace

frame_globals_t& frame_globals()
{
    static frame_globals_t globals;
    return globals;
}

bool CreateMessageFrame()
{
    const int window = current_window_index();
    if (window != 0 && !message_slots()[0].frameSprite)
        make_frame(0);
    return make_frame(window);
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
}

} // namespace orvane::adv
