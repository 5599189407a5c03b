#include "adv/message/button_bar.h"

#include "adv/backlog/backlog.h"
#include "adv/backlog/backlog_window.h"
#include "adv/menu/choice_menu.h"
#include "adv/message/message_frame.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/menu/scenario_links.h"
#include "adv/menu/scenario_menu.h"
#include "adv/save/scenario_progress.h"
#include "adv/save/scenario_replay.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "adv/scenario/system_flags.h"
#include "app/cursor/mouse_cursor.h"
#include "app/process/process.h"
#include "app/window/window_commands.h"
#include "app/window/window_services.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/input_devices.h"
#include "script/system_ports.h"

namespace orvane::adv {

namespace {

constexpr int screen_height = 720;
constexpr int bottom_margin = 32;

void play(const char* sound)
{
    core::shell_port().play_sound(sound);
}

bool refuse()
{
    play("se003");
    return false;
}

// The scene is the scenario's own: its process on top and no system menu, message box, save
// or load menu over it.
bool scene_ready()
{
    const app::window_services_t& services = app::window_services();
    return CProcess::IsTop("Script") && !ask_or(services.modal_menu_open, false) &&
           !ask_or(services.save_load_menu_open, false);
}

bool scene_free()
{
    return scene_ready() && !scenario_state().inputLocked;
}

bool backlog_open()
{
    return GetBacklog().IsOpen();
}

bool system_menu_may_toggle()
{
    return ask_or(app::window_services().can_toggle_system_menu, false);
}

bool toggle_system_menu(bool on)
{
    const app::window_services_t& services = app::window_services();
    if (!on) {
        play("se002");
        const bool was_open = ask_or(services.toplevel_menu_open, false);
        if (services.close_toplevel_menus)
            services.close_toplevel_menus();
        return was_open || refuse();
    }
    if (!system_menu_may_toggle())
        return refuse();
    play("se001");
    app::cancel_cursor_glide();
    if (services.toggle_system_menu)
        services.toggle_system_menu();
    return true;
}

bool backlog_action(bool on)
{
    if (!on) {
        if (!backlog_open())
            return refuse();
        GetBacklog().Close();
        play("se002");
        return true;
    }
    CBacklog& backlog = GetBacklog();
    if (backlog.IsOpen() || backlog.records.empty() || !BacklogMayOpen())
        return refuse();
    backlog.Open(false);
    play("se001");
    return true;
}

void save_load(UINT command, int mode)
{
    if (const auto& run = app::window_services().save_load_command)
        run(command, mode, -1);
}

} // namespace

button_bar_t& button_bar()
{
    static button_bar_t bar;
    return bar;
}

bool ButtonBarUsable()
{
    const message_slot_t& slot = current_slot();
    return slot.state == window_shown && slot.textTexture && slot.lineCount > 0 && message_globals().fadeTimer <= 0 &&
           !backlog_open();
}

bool ButtonActionAvailable(int action)
{
    const scenario_state_t& state = scenario_state();
    const scenario_progress_t& progress = scenario_progress();
    switch (action) {
    case button_skip:
        return state.skipToggle || (scene_free() && !state.skipDisabled && !backlog_open() && CMenu::AllHidden());
    case button_auto: return state.autoMode || (scene_free() && !backlog_open() && CMenu::AllHidden());
    case button_log: return scene_free() && !state.backlogBlocked && !GetBacklog().records.empty();
    case button_menu: return scene_ready() && system_menu_may_toggle();
    case button_save: return scene_ready() && system_menu_may_toggle() && progress.saveEnabled;
    case button_quick_save: return scene_ready() && progress.saveEnabled;
    case button_load: return scene_ready() && system_menu_may_toggle() && progress.loadEnabled;
    case button_quick_load:
        return scene_ready() && progress.loadEnabled && ask_or(app::window_services().quick_save_exists, false);
    case action_skip_to_choice:
        return scene_free() && !state.noSkipToChoice && !backlog_open() && CMenu::AllHidden() &&
               !choice_state().choiceOpen && !link_state().linksActive;
    default: return false;
    }
}

bool OpenBacklogFromScript()
{
    const CBacklog& backlog = GetBacklog();
    if (backlog.records.empty() || !BacklogMayOpen())
        return false;
    return RunButtonAction(button_log, !backlog.IsOpen());
}

void RefreshButtonStates()
{
    for (int button = 0; button < frame_button_count; ++button) {
        frame_button_t& b = frame_globals().buttons[std::size_t(button)];
        if (!b.sprite)
            continue; // nothing shows it (and QLOAD's test reads the quick save's header)
        const int usable = ButtonActionAvailable(button) ? 1 : 0;
        if (b.enabled == usable)
            continue;
        b.enabled = usable;
        SetFrameButtonLabel(button, true);
        return;
    }
}

int HoverButtons(bool mouseMoved, bool ignoreAvailability)
{
    if (!ButtonBarUsable() || frame_globals().slideProgress < bar_shown_enough)
        return no_button;
    const bool moved = mouseMoved || app::mouse_cursor().pointer_moved == 1;
    const POINT pointer = ClientPointer();
    int hovered = no_button;
    for (int button = 0; button < frame_button_count; ++button) {
        RECT rect;
        const bool over = moved && (ignoreAvailability || ButtonActionAvailable(button)) && ButtonShown(button) &&
                          GetFrameButtonRect(rect, button, true) && rect_holds(rect, pointer);
        if (over)
            hovered = button;
        if (frame_globals().buttons[std::size_t(button)].state != button_down)
            SetFrameButtonState(over ? button_over : button_normal, button);
    }
    const scenario_state_t& state = scenario_state();
    if (state.skipActive)
        SetFrameButtonState(button_latched, button_skip);
    if (state.autoMode)
        SetFrameButtonState(button_latched, button_auto);
    return hovered;
}

void RefreshHover()
{
    HoverButtons(false, false);
}

bool RunButtonAction(int action, bool on)
{
    switch (action) {
    case button_skip:
        ToggleSkip();
        RefreshHover();
        play("se001");
        return true;
    case button_auto:
        ToggleAuto();
        RefreshHover();
        play("se001");
        return true;
    case button_log: return backlog_action(on);
    case button_menu: return toggle_system_menu(on);
    case button_save:
        play("se001");
        script::ports::front_end->open_save_menu(false);
        return true;
    case button_quick_save: save_load(app::first_save_slot_command, -1); return true;
    case button_load:
        play("se001");
        script::ports::front_end->open_load_menu();
        return true;
    case button_quick_load: save_load(app::first_load_slot_command, 1); return true;
    case action_skip_to_choice:
        SkipToNextChoice();
        play("se001");
        return true;
    default: return refuse();
    }
}

bool ButtonShown(int button)
{
    if (button < 0 || button >= frame_button_count)
        return false;
    const core::sprite_ptr& sprite = frame_globals().buttons[std::size_t(button)].sprite;
    return sprite && sprite->visible();
}

int ButtonUnder(POINT point)
{
    for (int button = 0; button < frame_button_count; ++button) {
        RECT rect;
        if (ButtonShown(button) && GetFrameButtonRect(rect, button, true) && rect_holds(rect, point))
            return button;
    }
    return no_button;
}

bool PointerAwayFromBar(POINT point, POINT& target)
{
    RECT rect;
    const int button = ButtonUnder(point);
    if (button == no_button || !GetFrameButtonRect(rect, button, true))
        return false;
    const double scale = core::view_scale();
    const LONG away = LONG(away_from_button * scale);
    const LONG below = rect.bottom + away, above = rect.top - away;
    target = point;
    switch (GetFrameSlideDirection()) {
    case 1: target.y = below; break;
    case 2: target.y = above; break;
    case -2: target.x = rect.right + away; break;
    case -1: target.x = rect.left - away; break;
    default: target.y = rect.bottom > LONG(screen_height - bottom_margin * scale) ? above : below; break;
    }
    return true;
}

bool MovePointerOffBar()
{
    if (ask_or(app::window_services().modal_menu_open, false) || !ButtonBarUsable() || !link_state().links.empty())
        return false;
    POINT target;
    if (!PointerAwayFromBar(ClientPointer(), target))
        return false;
    std::int32_t& moved = app::mouse_cursor().pointer_moved;
    if (settings.cursor_auto_move) {
        app::start_cursor_glide(target.x, target.y);
        moved = 2;
    } else {
        platform::dinput::move_pointer(target.x, target.y);
        moved = 1;
    }
    return true;
}

void install_button_bar()
{
    message_hooks().refresh_frame_buttons = RefreshButtonStates;
}

} // namespace orvane::adv
