#include "script/system_bindings.h"

#include "app/window/main_window.h"
#include "app/process/process.h"
#include "foundation/log/log.h"
#include "foundation/log/version.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/settings.h"
#include "platform/win/window.h"
#include "script/binding_values.h"
#include "script/script_host.h"
#include "script/script_stack.h"
#include "script/script_system.h"
#include "script/system_ports.h"

#include <algorithm>
#include <limits>
#include <string>

namespace orvane::script::api {

namespace {

constexpr int default_text_column = 28;
// System flags with a meaning of their own when reset.
constexpr int flag_effect_skip = 14;
constexpr int flag_pending_state = 22;

HWND main_window()
{
    return platform::win::early_window();
}

void post_slot_command(int base, int slot, int mode)
{
    WPARAM command = slot >= 0 && slot <= last_save_slot ? WPARAM(base + slot) : 0;
    WPARAM code = mode < 0 ? 0x7F01 : mode > 0 ? 0x7F00 : 0;
    PostMessage(main_window(), WM_COMMAND, command | code << 16, 0);
}

// The topmost scenario process, which owns the cancel label.
CScriptProcess* top_script_process()
{
    const auto& stack = CProcess::process_stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && (*it)->is_named("Script"))
            return dynamic_cast<CScriptProcess*>(*it);
    return nullptr;
}

int text_font_size_base()
{
    return int(ports::shell->text_base_size() * 1.1);
}

} // namespace

int ClientWidth()
{
    return ports::shell->client_width();
}

int ClientHeight()
{
    return ports::shell->client_height();
}

int ClientWidthBase()
{
    return layout_width;
}

int ClientHeightBase()
{
    return layout_height;
}

int VisualWidth()
{
    visual_rect_t rect = ports::shell->visual_rect();
    return rect.right - rect.left;
}

int VisualHeight()
{
    visual_rect_t rect = ports::shell->visual_rect();
    return rect.bottom - rect.top;
}

int GetVersion()
{
    const fixed_file_info_t* version = module_version();
    if (!version)
        return 256;
    std::uint32_t major = version->product_version_ms >> 16;
    std::uint32_t minor = version->product_version_ms & 0xFFFF;
    std::uint32_t third = version->product_version_ls >> 16;
    return int(std::min<std::uint32_t>(major, 255) << 8 | std::min<std::uint32_t>(10 * minor + third, 255));
}

const char* GetLoginParam(const char* name)
{
    return ports::shell->login_param(name);
}

bool IsEffectSkip()
{
    return ports::scenario->system_flag(flag_effect_skip) == 1 || settings.adv_effect_enable == 0;
}

bool IsHSceneSkip()
{
    return settings.h_scene_skip != 0;
}

bool IsFullScreen()
{
    return ports::shell->is_full_screen();
}

namespace {

// A flag number beyond the scenario's flags is refused with a line of its own.
bool is_system_flag(const char* function, int n)
{
    if (n >= 0 && n < system_flag_count)
        return true;
    log_printf("%s: no system flag %d", function, n);
    return false;
}

} // namespace

void ResetSystemFlag(int n)
{
    if (!is_system_flag("_ResetSystemFlag", n) || n == 9 || n == 10)
        return; // 9 and 10 are settings, not flags
    if (n == flag_pending_state)
        ports::scenario->clear_pending_state();
    else
        ports::scenario->set_system_flag(n, n == 0 || n == 2 ? 1 : 0);
}

bool SetSystemFlag(int n, bool on)
{
    if (!is_system_flag("_SetSystemFlag", n))
        return false;
    return ports::scenario->set_system_flag(n, on ? 1 : 0);
}

bool GetSystemFlag(int n)
{
    return is_system_flag("_GetSystemFlag", n) && ports::scenario->system_flag(n) == 1;
}

void SetMemory(const char* name)
{
    std::string picture(text_or_empty(name));
    if (picture.empty()) {
        ScriptHost* host = script_host();
        if (!host || host->stack.empty())
            return;
        picture = host->stack.back().base_name;
    }
    ports::front_end->mark_picture_seen(picture.c_str());
}

void InitVar(bool flag)
{
    ports::scenario->reset_game_state(flag);
}

void QuitGame(bool flag)
{
    SendMessage(main_window(), flag ? app::WM_APP_CLOSE_NOW : WM_CLOSE, 0, 0);
}

void FromStartScript()
{
    ports::scenario->from_start_script();
}

bool SaveMenu(bool flag)
{
    return ports::front_end->open_save_menu(flag);
}

bool LoadMenu()
{
    return ports::front_end->open_load_menu();
}

// This edition has no import or export of saves.
bool ImportMenu()
{
    return false;
}

bool ExportMenu()
{
    return false;
}

void SetImportSource(const char*, const char*, int, int) {}

bool ApplyImportData()
{
    return false;
}

void ResetImportData() {}

bool IsAvailableImport()
{
    return false;
}

bool IsAvailableExport()
{
    return false;
}

void SaveGameFile(int slot, int mode)
{
    post_slot_command(save_slot_command, slot, mode);
}

void LoadGameFile(int slot, int mode)
{
    if (slot == -1)
        slot = ports::saves->most_recent_save_slot();
    post_slot_command(load_slot_command, slot, mode);
}

void LoadGameData(int slot, bool flag)
{
    if (slot < 0)
        slot = ports::saves->most_recent_save_slot();
    if (slot >= 0 && slot <= last_save_slot)
        ports::saves->load_game_data(slot, flag);
}

void OpenConfig()
{
    ports::front_end->open_config(41012);
}

void ChangeScreen()
{
    ports::shell->toggle_full_screen();
}

void RecordLog(const char* a, const char* b, const char* c, const char* d)
{
    ports::scenario->record_backlog(c_text_or_empty(a), c_text_or_empty(b), c_text_or_empty(c), c_text_or_empty(d));
}

void Message(const char* text, bool flag, double y)
{
    visual_rect_t rect = ports::shell->visual_rect();
    ports::scenario->show_panel_message(c_text_or_empty(text), flag, rect.top + y * (rect.bottom - rect.top));
}

void SetEnterCursor(bool a, bool b, bool c)
{
    ports::scenario->set_enter_cursor(a, b, c);
}

int GetTextFontSizeBase()
{
    return text_font_size_base();
}

int GetTextHeightBase()
{
    return int(text_font_size_base() * 1.45);
}

int GetTextFontSize()
{
    int size = ports::scenario->message_font_size();
    return size > 0 ? size : text_font_size_base();
}

int GetTextHeight()
{
    return GetTextFontSize() + GetTextHeightBase() - GetTextFontSizeBase();
}

void SetTextDrawTime(double seconds)
{
    ports::scenario->set_text_draw_time(seconds);
}

void SetTextDrawPoint(double x, double y)
{
    auto point = [](double value) {
        return value < -10000 ? std::numeric_limits<std::int32_t>::max() : to_int32(value);
    };
    ports::scenario->set_text_draw_point(point(x), point(y));
}

void SetTextColumn(int n)
{
    ports::scenario->set_text_column(n < 1 ? default_text_column : n);
}

int GetTextColumn()
{
    return ports::scenario->backlog_view_exists() ? default_text_column : ports::scenario->text_column();
}

int GetMsgLength(const char* text)
{
    return ports::scenario->converted_message_length(c_text_or_empty(text));
}

void SetMenuPos(float x, float y)
{
    ports::scenario->set_menu_position(x, y);
}

void SetMenuColor(int a, int r, int g, int b)
{
    auto byte = [](int value) { return std::uint32_t(value) & 0xFF; };
    ports::scenario->set_menu_color(byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b));
}

void SetMenuDefaultFrame(const char* name)
{
    ports::scenario->load_menu_default_frame(c_text_or_empty(name));
}

void SetCancelLabel(const char* label)
{
    CScriptProcess* process = top_script_process();
    if (!process)
        return;
    if (label && *label) {
        // Kept all the same: the scripts read it back and act on the cancel themselves.
        if (!ScriptLabelExists(std::nullopt, label))
            log_printf("_SetCancelLabel: the script has no label \"%s\"", label);
        process->cancel_label = label;
    } else {
        process->cancel_label.clear();
        process->cancel_input = 0;
    }
}

const char* GetCancelLabel()
{
    CScriptProcess* process = top_script_process();
    return process && !process->cancel_label.empty() ? process->cancel_label.c_str() : nullptr;
}

bool IsCancelInput()
{
    CScriptProcess* process = top_script_process();
    return process && process->cancel_input != 0;
}

void DispDebugMsg(const char* text)
{
    ports::scenario->show_developer_message(c_text_or_empty(text));
}

double GetTimer()
{
    return query_clock();
}

} // namespace orvane::script::api
