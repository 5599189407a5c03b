#include "front/settings/system_page.h"

#include "app/window/balloon_tip.h"
#include "device/d3d/app/d3d_app.h"
#include "device/sound/direct_sound.h"
#include "foundation/log/log.h"
#include "foundation/log/system_report.h"
#include "front/settings/settings_dialog.h"
#include "platform/text/cp932.h"
#include "platform/win/clipboard.h"
#include "platform/win/dpi.h"
#include "platform/win/window.h"

#include <array>
#include <vector>

namespace orvane::front {

namespace {

using platform::text::utf8_to_cp932;

constexpr std::uint32_t log_view_text_rgb = 0xC8C8C8;
constexpr std::uint32_t log_view_background_rgb = 0x1E1E1E;
constexpr float log_view_font_pixels = 12.0f;
constexpr int log_view_lines = 24;

system_page_view_t& page_view()
{
    static system_page_view_t view;
    return view;
}

struct summary_line_t {
    const char* label; // UTF-8
    std::string system_summary_t::*text;
};
constexpr std::array<summary_line_t, 4> machine_lines = {{
    {"CPU", &system_summary_t::processor},
    {"クロック", &system_summary_t::clock},
    {"メモリ", &system_summary_t::memory},
    {"OS", &system_summary_t::system},
}};
constexpr std::array<summary_line_t, 4> device_lines = {{
    {"ビデオカード", &system_summary_t::video_card},
    {"ドライババージョン", &system_summary_t::video_driver},
    {"サウンドデバイス", &system_summary_t::sound_device},
    {"ドライババージョン", &system_summary_t::sound_version},
}};

void draw_lines(platform::win::dialog_frame_t& frame, const std::array<summary_line_t, 4>& lines)
{
    const system_summary_t& summary = page_view().summary;
    for (const summary_line_t& line : lines)
        frame.text(utf8_to_cp932(line.label) + ": " + summary.*line.text);
}

// The drives have no letters here, so the list is empty and so are the drive's details.
void draw_drives(platform::win::dialog_frame_t& frame)
{
    const std::vector<std::string> no_drives;
    int selected = -1;
    frame.combo(drive_combo, utf8_to_cp932("ドライブ"), no_drives, selected);
    for (const char* label : {"ボリューム名", "空き容量", "容量"})
        frame.text(utf8_to_cp932(label) + ": ");
}

void draw_log_view(platform::win::dialog_frame_t& frame)
{
    const float scale = platform::win::window_dpi_scale(platform::win::early_window()).y;
    platform::win::dialog_frame_t::text_box_look_t look;
    look.text_rgb = log_view_text_rgb;
    look.background_rgb = log_view_background_rgb;
    look.pixel_height = static_cast<float>(static_cast<int>(log_view_font_pixels * scale));
    frame.styled_text_box(page_view().log, log_view_lines, look);
}

} // namespace

const system_page_view_t& system_page_view() { return page_view(); }

bool copy_log_to_clipboard()
{
    const auto log = read_log_file();
    return log && platform::win::set_clipboard_text(*log);
}

void open_system_page()
{
    system_page_view_t& view = page_view();
    const D3DApp* app = D3D_GetApp();
    view.summary = system_summary(*system_info(), app ? &app->identifier : nullptr, sound_device_list);
    view.detailed = false;
    view.log = read_log_file().value_or(std::string());
}

void draw_system_page(platform::win::dialog_frame_t& frame)
{
    system_page_view_t& view = page_view();
    frame.check_box(detailed_view_check, utf8_to_cp932("詳細表示(&V)"), view.detailed);
    app::balloon_tip(frame, utf8_to_cp932("動作環境の表示方法を変更します。"));
    frame.same_line();
    if (frame.button(copy_log_button, utf8_to_cp932("コピー(&C)")))
        copy_log_to_clipboard();
    app::balloon_tip(frame, utf8_to_cp932("現在の動作環境などをクリップボードにコピーします。\r\n"
                                          "サポートメールを送る際にCtrl+Vで貼り付けます。"));
    if (view.detailed) {
        draw_log_view(frame);
        return;
    }
    draw_lines(frame, machine_lines);
    draw_drives(frame);
    draw_lines(frame, device_lines);
}

void close_system_page() { page_view().log.clear(); }

void install_system_page()
{
    settings_page_t& system = settings_page(settings_tab_of_command(settings_command_system));
    system.open = open_system_page;
    system.draw = draw_system_page;
    system.close = close_system_page;
}

} // namespace orvane::front
