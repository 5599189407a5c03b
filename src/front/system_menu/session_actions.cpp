#include "front/system_menu/session_actions.h"

#include "app/window/private_messages.h"
#include "app/window/window_placement.h"
#include "core/ports.h"
#include "foundation/log/version.h"
#include "front/toplevel/messagebox.h"
#include "front/system_menu/system_action_ports.h"
#include "front/system_menu/system_voice.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <memory>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

void return_to_title(int answer)
{
    if (answer != IDYES)
        return;
    mark_toplevel_caller_forced();
    system_action_ports().restart_scenario();
    run_system_voice("post_restart", "se001");
}

void quit(int answer)
{
    if (answer != IDYES)
        return;
    HWND window = platform::win::early_window();
    if (run_system_voice("post_quit", "se001")) {
        const double seconds = system_action_ports().voice_seconds_left();
        // The window leaves the screen at once; the program ends once the voice is heard out.
        if (app::windowed_now)
            ShowWindow(window, SW_HIDE);
        PostMessage(window, app::WM_APP_WAIT, seconds > 0 ? WPARAM(seconds * 1000) : 0, 1);
    }
    mark_toplevel_caller_forced();
    PostMessage(window, app::WM_APP_CLOSE_NOW, 0, 0);
}

} // namespace

bool ask_return_to_title()
{
    run_system_voice("pre_restart", nullptr);
    core::shell_port().play_sound("se001");
    push_toplevel_menu(std::make_shared<messagebox_t>(is_grouped_menu_open(), utf8_to_cp932("タイトルに戻ってもよろしいですか？").c_str(),
                                       version_file_description(), MB_YESNO, return_to_title));
    return true;
}

bool ask_quit_game()
{
    if (is_quit_question_open())
        return true;
    run_system_voice("pre_quit", "se001");
    push_toplevel_menu(std::make_shared<end_messagebox_t>(is_grouped_menu_open(), utf8_to_cp932("本当に終了してもよろしいですか？").c_str(),
                                           version_file_description(), MB_YESNO, quit));
    return true;
}

} // namespace orvane::front
