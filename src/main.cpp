#include "app/crash_guard.h"
#include "app/launcher.h"
#include "app/main_window.h"
#include "app/replay_clock.h"
#include "app/shell_state.h"
#include "device/d3d/d3d_startup.h"
#include "foundation/log.h"
#include "foundation/system_report.h"
#include "foundation/write_folder.h"
#include "front/http_client.h"
#include "platform/text/cp932.h"
#include "platform/win/instance_lock.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

int main()
{
    using namespace orvane;
    // A second copy ends here, before it writes anything, so the running copy's log and crash
    // guard stay as they are.
    const auto instance = platform::win::instance_lock_t::acquire(write_folder() / "lorvik_1.lock");
    if (!instance)
        return 0;
    if (!app::pass_crash_guard())
        return 0;
    log_start();
    system_info();
    log_printf("ExecutePath:     %s", execute_path().c_str());
    log_printf("WritePath:       %s", write_folder().string().c_str());
    log_printf("LogPath:         %s", log_file_path().string().c_str());
    front::install_http_client();
    // The launcher's close box ends the program before the main window exists.
    if (app::run_launcher() == 2)
        return 0;
    app::mark_run_started();
    HWND window = platform::win::create_main_window("lorvik_1", 1280, 720, app::main_wnd_proc);
    if (!window)
        return 0;
    if (!d3d::start_direct3d(window, 1280, 720, true)) {
        using platform::text::utf8_to_cp932;
        MessageBox(window,
                   utf8_to_cp932("Direct3Dの初期化に失敗しました。ビデオカードのドライバを更新するか、\r\n"
                                 "起動設定を変えてもだめな場合は動作基準を満たしていない可能性があります。")
                       .c_str(),
                   utf8_to_cp932("エラー").c_str(), MB_OK | MB_ICONERROR);
        return 0;
    }
    app::use_environment_replay();
    app::startup_done = 1;
    const bool quit = app::run_message_loop();
    // Both ends of the loop are the orderly way out; every earlier exit leaves the flag set.
    app::mark_run_ended_normally();
    app::shutting_down = 1;
    d3d::shutdown_direct3d();
    log_printf(quit ? "Quit." : "Message loop failed.");
    return 0;
}
