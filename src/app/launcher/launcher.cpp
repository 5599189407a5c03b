#include "app/launcher/launcher.h"

#include "foundation/log/version.h"
#include "foundation/types/installed_part.h"
#include "platform/sys/clock.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"

#include <algorithm>

namespace orvane::app {
namespace {

constexpr int start_command = IDOK;
constexpr int close_command = IDCANCEL;
constexpr int first_tab_command = 1270 * 10; // one per tab of control 1270

using platform::text::utf8_to_cp932;

bool every_archive_indexed(const std::vector<pak_event>& events)
{
    return std::all_of(events.begin(), events.end(), [](const pak_event& event) { return !event || event->is_set(); });
}

bool ask_to_start_anyway()
{
    const std::string question = utf8_to_cp932("対応している解像度がないので、このままでは動作しないと思われます。\r\n"
                                               "「フルスクリーンで起動する」「フルカラーで表示」等を変更してみてください。\r\n\r\n"
                                               "このままゲームを起動しますか？");
    return MessageBox(nullptr, question.c_str(), "", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

} // namespace

launcher_settings_t& launcher_settings()
{
    static launcher_settings_t parts;
    return parts;
}

launcher_t::launcher_t() : news_(std::make_unique<news_page_t>(0)), start_caption_(utf8_to_cp932("データを読み込んでいます..."))
{
    if (launcher_settings().load_display_settings)
        launcher_settings().load_display_settings();
}

void launcher_t::poll_archives(const std::vector<pak_event>& events)
{
    if (!polling_ || !every_archive_indexed(events))
        return;
    start_caption_ = utf8_to_cp932("ゲームを開始します");
    start_enabled_ = true;
    polling_ = false;
}

void launcher_t::select_tab(int tab)
{
    if (tab != news_tab && tab != settings_tab)
        return;
    news_.reset();
    current_tab_ = tab;
    if (tab == news_tab)
        news_ = std::make_unique<news_page_t>(1);
}

int launcher_t::start()
{
    const auto& settings = launcher_settings();
    if (!settings.display_modes_empty || !settings.display_modes_empty())
        return 1;
    if (current_tab_ != settings_tab)
        select_tab(settings_tab);
    return ask_to_start_anyway() ? 1 : 0;
}

platform::win::dialog_t launcher_dialog(launcher_t& launcher)
{
    platform::win::dialog_t dialog;
    dialog.title = version_file_description();
    dialog.default_command = start_command;
    dialog.cancel_command = close_command;
    dialog.body = [&launcher, last_poll = std::uint32_t(0)](platform::win::dialog_frame_t& frame) mutable {
        const std::uint32_t now = platform::sys::tick_count_ms();
        if (launcher.polling() && (frame.first_turn() || now - last_poll >= archive_poll_ms)) {
            last_poll = now;
            launcher.poll_archives();
        }
        const char* tabs[] = {"お知らせ", "環境設定"};
        for (int tab = news_tab; tab <= settings_tab; ++tab) {
            if (tab != news_tab)
                frame.same_line();
            if (frame.button(first_tab_command + tab, utf8_to_cp932(tabs[tab])) && tab != launcher.current_tab())
                launcher.select_tab(tab);
        }
        if (launcher.current_tab() == news_tab && launcher.news_page())
            launcher.news_page()->draw(frame);
        else if (launcher.current_tab() == settings_tab && launcher_settings().draw_settings_page)
            launcher_settings().draw_settings_page(frame);
        // Pressed while the archives still load, the button does nothing.
        if (frame.button(start_command, launcher.start_caption()) && launcher.start_enabled() && launcher.start() == 1)
            frame.end(1);
    };
    return dialog;
}

int run_launcher()
{
    launcher_t launcher;
    const int result = platform::win::run_modal_dialog(nullptr, launcher_dialog(launcher));
    run_if(launcher_settings().end_settings_page);
    return result;
}

} // namespace orvane::app
