#include "front/settings/settings_dialog.h"

#include "app/window/dialog_mode.h"
#include "app/window/private_messages.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <algorithm>
#include <cstddef>

namespace orvane::front {

namespace {

constexpr std::array<const char*, 5> tab_captions = {"サウンド", "メッセージ", "ボイス", "その他", "動作環境"};

std::array<settings_page_t, 5>& installed_settings_pages()
{
    static std::array<settings_page_t, 5> installed;
    return installed;
}

void run_page_part(const std::function<void()>& part)
{
    if (part)
        part();
}

} // namespace

settings_page_t& settings_page(int tab) { return installed_settings_pages().at(static_cast<std::size_t>(tab)); }

int settings_tab_of_command(int command)
{
    const auto found = std::find(settings_tab_commands.begin(), settings_tab_commands.end(), command);
    return found == settings_tab_commands.end() ? -1 : static_cast<int>(found - settings_tab_commands.begin());
}

int& selected_settings_tab()
{
    static int selected = 0;
    return selected;
}

settings_frame_t::settings_frame_t(int command)
{
    if (const int tab = settings_tab_of_command(command); tab >= 0)
        selected_settings_tab() = tab;
}

void settings_frame_t::draw(platform::win::dialog_frame_t& frame)
{
    using platform::text::utf8_to_cp932;
    if (shown_ < 0) {
        shown_ = selected_settings_tab();
        frame.select_tab(settings_tab_commands[static_cast<std::size_t>(shown_)]);
        run_page_part(settings_page(shown_).open);
    }
    int chosen = shown_;
    if (frame.begin_tab_bar(settings_tab_control)) {
        for (std::size_t tab = 0; tab < settings_tab_commands.size(); ++tab)
            if (frame.tab(settings_tab_commands[tab], utf8_to_cp932(tab_captions[tab])))
                chosen = static_cast<int>(tab);
        frame.end_tab_bar();
    }
    if (chosen != shown_) {
        // The page left stores its settings before the next one reads them.
        run_page_part(settings_page(shown_).close);
        shown_ = selected_settings_tab() = chosen;
        run_page_part(settings_page(shown_).open);
    }
    if (const auto& draw_page = settings_page(shown_).draw)
        draw_page(frame);
    if (frame.button(IDOK, utf8_to_cp932("閉じる")))
        frame.end(0);
}

void settings_frame_t::close()
{
    if (shown_ < 0)
        return;
    run_page_part(settings_page(shown_).close);
    shown_ = -1;
}

int open_settings_dialog(int command)
{
    settings_frame_t shown(command);
    platform::win::dialog_t dialog;
    dialog.title = platform::text::utf8_to_cp932("環境設定");
    dialog.default_command = IDOK;
    dialog.cancel_command = IDOK; // Esc and the close box close it as its button does
    dialog.body = [&shown](platform::win::dialog_frame_t& frame) { shown.draw(frame); };
    EnableDialogBox(true);
    platform::win::run_modal_dialog(platform::win::early_window(), dialog);
    // Also after an end no button took (a quit message, a scripted command).
    shown.close();
    EnableDialogBox(false);
    PostMessage(platform::win::early_window(), app::WM_APP_SETTINGS_CHANGED, 0, 0);
    return 0;
}

} // namespace orvane::front
