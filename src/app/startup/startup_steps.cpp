#include "app/startup/startup_steps.h"

#include "app/window/dialog_mode.h"
#include "app/frame/frame.h"
#include "app/frame/frame_device.h"
#include "app/frame/frame_overlays.h"
#include "app/cursor/mouse_cursor.h"
#include "app/startup/pad_settings.h"
#include "app/process/shell_state.h"
#include "app/online/web_links.h"
#include "app/window/window_commands.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "app/window/window_timers.h"
#include "core/cursor_keeper.h"
#include "device/d3d/app/d3d_startup.h"
#include "device/d3d/font/gdiplus_font_cache.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "device/input/core_input_port.h"
#include "device/input/di_application.h"
#include "device/sound/direct_sound.h"
#include "device/sound/music.h"
#include "foundation/files/atomic_write.h"
#include "foundation/files/path_table.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "foundation/pak/pak_archive.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/dinput/input_devices.h"
#include "platform/dinput/raw_input.h"
#include "platform/sys/machine.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

namespace orvane::app {

namespace {

constexpr std::uint32_t any_pad = 0xFFFFFFFF;
constexpr int system_menu_pad_button = 9;

input::core_input_port_t* input_port = nullptr;

// No is the default button: the program goes online only on an explicit yes (and never for
// nobody, on a headless display).
bool ask_connect_network()
{
    using platform::text::utf8_to_cp932;
    const std::string text = utf8_to_cp932("起動時にインターネットで最新の情報を受け取ることが出来ます。\r\n"
                                           "インターネットに接続するように設定しますか？");
    return MessageBox(nullptr, text.c_str(), utf8_to_cp932("確認").c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void load_cursor_settings()
{
    load_cursor_table_file();
    auto& cursor = mouse_cursor();
    if (!cursor.cursor_table.empty() && settings.cursor_image >= cursor.cursor_table.size())
        settings.cursor_image = static_cast<std::uint32_t>(cursor.cursor_table.size() - 1);
    cursor.cursor_image = cursor.startup_cursor_image = settings.cursor_image;
    cursor.auto_move = settings.cursor_auto_move != 0;
    cursor.speed = static_cast<std::int32_t>(settings.cursor_speed);
}

// The automatic choice; the second attempt sets up XInput user 0 even with nothing plugged in,
// so that a pad connected later works.
void choose_pad_automatically(HWND window, bool second_attempt)
{
    const HRESULT result = DIApplication::SetPadDevice(window, nullptr, any_pad);
    if (second_attempt && (result < 0 || result == NO_PAD_FOUND))
        DIApplication::SetPadDevice(window, nullptr, 0);
}

// The pad of the settings: the automatic choice, an XInput port or a DirectInput instance.
void choose_pad(HWND window)
{
    const pad_identity_t identity = read_pad_identity(read_pad_settings().chosen);
    switch (identity.kind) {
    case pad_identity_kind::off:
        choose_pad_automatically(window, true);
        break;
    case pad_identity_kind::xinput_port:
        DIApplication::SetPadDevice(window, nullptr, identity.port);
        break;
    case pad_identity_kind::instance:
        DIApplication::SetPadDevice(window, &identity.instance, any_pad);
        break;
    case pad_identity_kind::none:
        choose_pad_automatically(window, false);
        break;
    }
}

} // namespace

void remove_stray_temporaries()
{
    remove_stray_temp_files(platform::text::utf8_to_utf16(write_folder().string()));
    remove_stray_settings_temporaries();
}

void mount_archives()
{
    if (const char* pattern = resolve_resource_path(data_path_table, 0, "*.pak"))
        mount_pak_archives(platform::text::cp932_to_utf16(pattern));
}

void read_settings()
{
    if (const auto memory = platform::sys::memory_status())
        settings.enable_image_cache = default_enable_image_cache(memory->total_physical);
    read_startup_settings();
    // Damage found by these reads and the crash guard's before them.
    log_settings_damage();
    settle_network_options(ask_connect_network);
    load_cursor_settings();
}

void start_sound()
{
    log_printf("\r\n[DirectSound]");
    DirectSound::Initialize(&window_timers());
    // A music window of an earlier start is stopped and faded out before it is replaced.
    if (music_window_exists()) {
        stop_music();
        fade_music(0, 1);
    }
    create_music_window(&window_timers());
}

void start_input(HWND window)
{
    log_printf("\r\n[DirectInput]");
    DIApplication::Initialize();
    DIApplication::SetMouseDevice(window);
    DIApplication::SetKeyboardDevice(window);
    if (read_pad_settings().enabled) {
        choose_pad(window);
        DIApplication::ReportDevices();
    }
    platform::win::set_event_filter([](const SDL_Event& event) {
        platform::dinput::feed_event(event);
        return false;
    });
    platform::dinput::set_raw_input_handler([](HRAWINPUT report) { DIApplication::OnRawInput(report); });
    input_port = &input::install_core_input_port();
    input_port->wheel_enable = settings.wheel_enable != 0;
    core::set_cursor_request_handler(&request_cursor);
}

void install_frame_parts()
{
    install_screen_mode_parts();
    auto& parts = frame_parts();
    parts.dialog_mode = [] { return dialog_mode != 0; };
    parts.disguise_active = [] { return disguise_active(); };
    dialog_mode_parts().disguise_active = parts.disguise_active;
    parts.post_system_menu_command = post_system_menu_command;
    link_shell() = {parts.disguise_active, [] { return windowed_now == 0; },
                    [] { toggle_screen_mode(platform::win::early_window()); }};
    parts.advance_input_clock = [](double elapsed) {
        if (DIApplication* input = DIApplication::current())
            input->inputClock += elapsed;
    };
    parts.poll_input = [] {
        if (!DIApplication::current() || !input_port)
            return false;
        DIApplication::Poll();
        return input_port->pad_button_pressed(system_menu_pad_button);
    };
    install_overlay_frame_parts();
}

void release_devices()
{
    release_cursor();
    if (const auto& release_fonts = overlay_layers().release_fonts)
        release_fonts();
    if (const auto& release_sprite_textures = overlay_layers().release_sprite_textures)
        release_sprite_textures();
    d3d::release_gdiplus_fonts();
    D3D_ShutdownGdiplus();
    DIApplication::Release();
    remove_device_frame_parts();
    d3d::shutdown_direct3d();
    destroy_music_window(); // its stream plays through the sound device
    if (sound_device) {
        sound_device->Release();
        delete sound_device;
        sound_device = nullptr;
    }
}

} // namespace orvane::app
