#include "adv/scenario/game_start.h"

#include "adv/backlog/backlog.h"
#include "adv/menu/choice_menu.h"
#include "adv/save/memory_save.h"
#include "adv/menu/message_box.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/menu/scenario_links.h"
#include "adv/scenario/scenario_script_path.h"
#include "adv/scenario/scenario_state.h"
#include "adv/scenario/scenario_update.h"
#include "adv/scenario/system_flags.h"
#include "adv/text/text_layout.h"
#include "adv/message/waiting_indicator.h"
#include "core/has_adv.h"
#include "data/record/game_record.h"
#include "foundation/log/log.h"
#include "script/binding_values.h"
#include "script/script_system.h"
#include "script/script_stack.h"
#include "script/script_variables.h"
#include "script/system_ports.h"

namespace orvane::adv {

namespace {

void collect_garbage()
{
    if (const script::ScriptHost* host = script::script_host(); host && host->state)
        lua_gc(host->state, LUA_GCCOLLECT, 0);
}

class scenario_port_t final : public script::scenario_port {
public:
    void reset_game_state(bool flag) override { initialize_game_state(flag, false); }
    std::int32_t system_flag(int n) override { return GetSystemFlag(n); }
    bool set_system_flag(int n, std::int32_t value) override { return SetSystemFlag(n, value); }
    void clear_pending_state() override { ClearPendingState(); }
    void from_start_script() override { scenario_state().restartRequested = true; }
    bool update_frame(double seconds) override
    {
        ScenarioUpdate(seconds);
        return true;
    }
    void draw_frame() override { ScenarioDraw(); }
    int window_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override
    {
        return LinkWindowMessage(message, wparam, lparam);
    }
    void set_enter_cursor(bool enabled, bool follow_text, bool simple) override
    {
        SetEnterCursor(enabled, follow_text, simple);
    }
    int message_font_size() override { return adv::message_font_size(); }
    void set_text_draw_time(double seconds) override { message_globals().textDrawTime = seconds; }
    void set_text_draw_point(std::int32_t x, std::int32_t y) override { message_globals().textDrawPoint = {x, y}; }
    void set_text_column(int n) override { message_globals().textColumns = n; }
    int text_column() override { return message_globals().textColumns; }
    bool backlog_view_exists() override { return ask_hook(message_hooks().backlog_exists); }
    void record_backlog(const char* text, const char* name, const char* voice, const char* face) override
    {
        GetBacklog().AddMessage(text, name, voice, face);
    }
    int converted_message_length(const char* text) override { return converted_text_length(text); }
    bool show_panel_message(const char* text, bool wants_input, double y_pixels) override
    {
        return ShowMessageBox(text, wants_input, script::to_int32(y_pixels)) != nullptr;
    }
    void set_menu_position(float x, float y) override { choice_state().menuAnchor = {x, y}; }
    void set_menu_color(std::uint32_t argb) override { choice_state().menuColor = argb; }
    void load_menu_default_frame(const char* picture) override { CMenu::SetDefaultFrame(picture); }
    void show_developer_message(const char* text) override { WriteDeveloperMessage(text); }
};

// The script system made ready and the script to enter: the named one, or the last on the
// stack for no name; empty when neither exists.
std::string ready_script(const std::string& name)
{
    if (!script::init_script_system())
        return {};
    if (!name.empty())
        return name;
    const script::ScriptHost* host = script::script_host();
    return host->stack.empty() ? std::string() : host->stack.back().name;
}

} // namespace

void initialize_game_state(bool reset, bool keep_record)
{
    script::init_script_system();
    script::script_variables.clear();
    load_global_script_values();
    collect_garbage();
    if (reset && !keep_record)
        data::reset_game_record();
    script::lua_args_t arguments;
    arguments.push_boolean(reset);
    script::CallLuaFunction("initialized", nullptr, 0, &arguments);
    collect_garbage();
}

bool start_script(const std::string& name, const std::string& label)
{
    const std::string entered = ready_script(name);
    return !entered.empty() && script::ExecScript(entered, label);
}

bool CallScriptLabel(const std::string& name, const std::string& label)
{
    const std::string called = ready_script(name);
    return !called.empty() && script::RunScriptJump(called, label, ": CallScript:");
}

void WriteDeveloperMessage(const char* text)
{
    if (!log_enabled)
        return;
    std::string line = text ? text : "";
    if (line.size() > developer_message_limit - 2)
        line.resize(developer_message_limit - 2);
    log_write(line + "\r\n");
}

void install_scenario_port()
{
    static scenario_port_t port;
    script::ports::scenario.install(port);
    core::has_adv_t::install_script_path(ScenarioScriptPath);
}

} // namespace orvane::adv
