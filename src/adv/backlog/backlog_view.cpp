// The backlog window's life: opening over the scene (hiding the message windows, the menus and
// the waiting mark), closing (bringing them back), the rows it shows and its scroll bar.
#include "adv/backlog/backlog.h"

#include "adv/backlog/backlog_window.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/menu/scenario_links.h"
#include "adv/menu/scenario_menu.h"
#include "adv/scenario/scenario_state.h"
#include "adv/message/waiting_indicator.h"
#include "adv/message/window_states.h"
#include "app/process/process.h"
#include "app/window/window_services.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/input/di_application.h"
#include "device/sound/volume.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/input_devices.h"

#include <algorithm>

namespace orvane::adv {

namespace {

double fade_time()
{
    return settings.adv_effect_enable ? backlog_fade_seconds : 0;
}

// Runs `step` with `window` as the current message window, then puts the current one back.
template <typename Step>
void with_current_window(int window, Step&& step)
{
    int& current = scenario_state().currentWindow;
    const int before = current;
    current = window;
    step();
    current = before;
}

void end_auto_and_skip(scenario_state_t& state)
{
    if (!state.autoMode && !state.skipToggle)
        return;
    state.waitMs = 0;
    if (state.strictWaitUntil > 0)
        state.strictWaitState = -1;
    state.strictWaitUntil = 0;
    state.autoMode = 0;
    if (!settings.msg_skip_low_cancel) {
        state.skipActive = 0;
        state.skipToggle = 0;
    }
    const message_hooks_t& hooks = message_hooks();
    run_hook(hooks.refresh_frame_buttons);
    run_hook(hooks.set_mode_indicator);
}

bool waiting_mark_shown()
{
    const waiting_indicator_t& mark = waiting_indicator();
    return mark.sprite ? mark.sprite->visible() : (mark.showBits & 2) != 0;
}

void hide_menus(CBacklogWindow& window)
{
    menu_globals_t& menus = menu_globals();
    while (CMenu* menu = menus.active) {
        menu->flags |= MENU_HIDDEN;
        menu->Deactivate();
        window.hiddenMenus.push_back(menu);
        if (menus.active == menu)
            break;
    }
}

void restore_menus(const CBacklogWindow& window)
{
    CMenu* last = nullptr;
    for (CMenu* menu : window.hiddenMenus) {
        if (!CMenu::Listed(menu))
            continue;
        menu->flags &= ~MENU_HIDDEN;
        last = menu;
    }
    if (last)
        last->Activate();
}

D3DPlane* make_message_plane()
{
    const core::view_rect_t& view = core::view_rect();
    const int width = view.right - view.left, height = view.bottom - view.top;
    if (width <= 0 || height <= 0)
        return nullptr;
    auto* plane = new D3DPlane;
    plane->SetName("BACK MSG MESSAGE");
    if (FAILED(plane->CreateTexture(UINT(width), UINT(height), D3DFMT_A8R8G8B8))) {
        plane->Release();
        return nullptr;
    }
    plane->position[0] = float(view.left);
    plane->position[1] = float(view.top);
    plane->flags |= D3DPlane::positions_changed;
    return plane;
}

} // namespace

bool BacklogMayOpen()
{
    const app::window_services_t& services = app::window_services();
    const scenario_state_t& state = scenario_state();
    const CProcess* top = CProcess::Top();
    return top && top->is_named("Script") && !ask_or(services.modal_menu_open, false) &&
           !ask_or(services.save_load_menu_open, false) && !state.inputLocked && !state.backlogBlocked;
}

CBacklogWindow::~CBacklogWindow()
{
    for (D3DPlane** plane : {&backPlane, &highlightPlane, &messagePlane, &upButton.plane, &downButton.plane})
        ReleasePlane(*plane);
    for (D3DPlane*& plane : scrollBar.thumb)
        ReleasePlane(plane);
}

double backlog_fade(const CBacklogWindow& window)
{
    const double f = window.fadeTimer / backlog_fade_seconds;
    return window.open ? 1 - f : f;
}

void CBacklog::Open(bool fromTop)
{
    if (IsOpen())
        return;
    window.reset();
    scenario_state_t& state = scenario_state();
    end_auto_and_skip(state);
    link_state_t& links = link_state();
    if (links.linksActive && links.hoveredLink >= 0)
        HoverLink(-1);

    window = std::make_unique<CBacklogWindow>();
    CBacklogWindow& w = *window;
    w.messagePlane = make_message_plane();
    ClearFontCache();
    const int count = int(records.size());
    if (fromTop) {
        w.top = 0;
        FillRows();
        select_first_filled_from(0);
    } else {
        w.top = std::max(count - backlog_rows, 0);
        w.selected = FillRows();
    }
    w.fadeTimer = fade_time();
    state.inputCooldown = backlog_fade_seconds;
    hide_menus(w);
    if (count > backlog_rows)
        RefreshScrollBar();

    for (int slot = 0; slot < message_slot_count; ++slot) {
        if (message_slots()[std::size_t(slot)].state != window_shown)
            continue;
        w.slotWasShown[std::size_t(slot)] = true;
        with_current_window(slot, [] { EndPageWindows(false); });
    }
    w.waitingSpriteWasShown = waiting_mark_shown();
    ShowWaitingSprite(false);
    const message_hooks_t& hooks = message_hooks();
    if (settings.voice_skip && ask_hook(hooks.voice_playing))
        run_hook(hooks.stop_voices_before_next);
}

void CBacklog::Close()
{
    if (!IsOpen())
        return;
    CBacklogWindow& w = *window;
    w.open = false;
    for (int slot = 0; slot < message_slot_count; ++slot)
        if (w.slotWasShown[std::size_t(slot)])
            with_current_window(slot, [] { ShowCurrentWindow(); });
    ShowWaitingSprite(w.waitingSpriteWasShown);
    restore_menus(w);
    w.fadeTimer = fade_time();
    scenario_state().inputCooldown = backlog_fade_seconds;
    ClearFontCache();

    const link_state_t& links = link_state();
    const DIApplication* input = DIApplication::current();
    if (links.linksActive && links.hoveredLink < 0 && input && (input->devices & DEVICE_MOUSE)) {
        const auto pointer = platform::dinput::pointer_position();
        core::shell_port().post_main_window_message(WM_MOUSEMOVE, 0, MAKELPARAM(pointer.x, pointer.y));
    }
    DIApplication::Refresh();
}

int CBacklog::FillRows()
{
    CBacklogWindow& w = *window;
    w.cacheValid = false;
    const int count = int(records.size());
    int filled = 0;
    for (int row = 0; row < backlog_rows; ++row) {
        const int index = w.top + row;
        w.rows[std::size_t(row)] = index < count ? index : -1;
        filled += index < count;
    }
    if (filled > 0 && filled < backlog_rows) {
        std::rotate(w.rows.begin(), w.rows.begin() + filled, w.rows.end());
    }
    for (int index : w.rows) {
        if (index < 0)
            continue;
        const MESSAGE_FONT_DESC& desc = records[std::size_t(index)].font;
        if (FindCachedFont(desc))
            continue;
        if (D3DFont* font = CreateMessageFont(desc))
            font_cache().push_back({font, desc, query_clock()});
    }
    return filled > 0 ? backlog_rows - 1 : -1;
}

void CBacklog::RefreshScrollBar()
{
    const int count = int(records.size());
    if (!IsOpen() || count <= backlog_rows)
        return;
    CBacklogWindow& w = *window;
    const int maximum = count - backlog_rows;
    const int position = std::clamp(w.top, 0, maximum);
    ShowBacklogButton(w.upButton, position > 0);
    ShowBacklogButton(w.downButton, position < maximum);
    SetBacklogScrollBar(w, position, maximum);
}

bool CBacklog::ScrollTo(int position)
{
    const int count = int(records.size());
    position = std::clamp(position, 0, std::max(count - backlog_rows, 0));
    if (!window || window->top == position)
        return false;
    window->top = position;
    RefreshScrollBar();
    FillRows();
    return true;
}

bool CBacklog::IsOpen() const
{
    return window && window->open;
}

bool CBacklog::IsOpenForInput() const
{
    return IsOpen() && !ask_or(app::window_services().modal_menu_open, false);
}

bool CBacklog::IsRowValid(int row) const
{
    return IsOpen() && row >= 0 && row < backlog_rows && window->rows[std::size_t(row)] >= 0;
}

bool CBacklog::RowHasVoice(int row) const
{
    if (!IsOpenForInput() || scale_sound_attenuation(voice_level) <= 0 || !IsRowValid(row))
        return false;
    const backlog_voices_t& voices = backlog_voices();
    const CBacklogRecord& record = records[std::size_t(window->rows[std::size_t(row)])];
    return std::any_of(record.voices.begin(), record.voices.end(), [&voices](const std::string& voice) {
        return !voice.empty() && voices.volume && voices.volume(voice.c_str()) > 0;
    });
}

} // namespace orvane::adv
