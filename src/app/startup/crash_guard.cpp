#include "app/startup/crash_guard.h"

#include "app/startup/optional_file.h"

#include "foundation/files/product.h"
#include "foundation/log/log.h"
#include "foundation/log/version.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/fs/desktop_open.h"
#include "platform/sys/debug_output.h"
#include "platform/text/cp932.h"
#include "platform/win/clipboard.h"
#include "platform/win/dialog.h"

#include <cstring>
#include <optional>

namespace orvane::app {

namespace {

// The documents beside the program: both are optional.
constexpr int document_category = 4;

// Escapes every byte outside the unreserved characters (and ':'); `keep_escapes` leaves the
// "%0D%0A" line breaks the body already carries.
std::string url_escaped(std::string_view utf8, bool keep_escapes)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char byte : utf8) {
        const bool plain = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= 'a' && byte <= 'z') || std::strchr("-._~:", byte) != nullptr ||
                           (keep_escapes && byte == '%');
        if (plain && byte != 0) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0xF];
        }
    }
    return escaped;
}

} // namespace

bool pass_crash_guard()
{
    if (reg_read_dword(main_key, "SafetyQuit") == 0)
        return true;
    if (reg_read_dword(main_key, "SafetyPause") != 0) {
        settings.pause_inactive = 1;
        reg_write_dword(main_key, "PauseInactive", 1);
    }
    return show_crash_guard_notice() != crash_guard_return;
}

int show_crash_guard_notice()
{
    std::string emergency_text;
    platform::win::dialog_t notice;
    notice.title = version_file_description();
    notice.default_command = crash_guard_start_game;
    notice.cancel_command = crash_guard_return;
    notice.body = [&emergency_text](platform::win::dialog_frame_t& frame) {
        using platform::text::utf8_to_cp932;
        if (frame.first_turn())
            emergency_text = read_optional_data_file(document_category, "emergency.txt").value_or("");
        frame.text_box(emergency_text, 12);
        // The manual button stays hidden: there is no manual to open.
        if (frame.button(crash_guard_start_game, utf8_to_cp932("ゲームを起動する(&G)"))) {
            reg_write_dword(main_key, "SafetyQuit", 0);
            frame.end(crash_guard_start_game);
        }
        frame.same_line();
        if (frame.button(crash_guard_return, utf8_to_cp932("Windowsに戻る(&X)")))
            frame.end(crash_guard_return);
        frame.same_line();
        if (frame.button(crash_guard_support_mail, utf8_to_cp932("サポートにメールを送る(&S)")))
            send_support_mail();
    };
    return platform::win::run_modal_dialog(nullptr, notice);
}

void mark_run_started() { reg_write_dword(main_key, "SafetyQuit", 1); }

void mark_run_ended_normally() { reg_write_dword(main_key, "SafetyQuit", 0); }

std::string support_mail_url()
{
    using platform::text::cp932_to_utf8;
    const std::string subject = cp932_to_utf8(version_file_description()) + ":サポート依頼";
    const std::string body = "%0D%0ACtrlキーを押しながら、Vを押してください。%0D%0A"
                             "前回動作時のレポートが貼り付けられます。%0D%0A";
    return std::string("mailto:") + product::support_mail_address + "?subject=" +
           url_escaped(subject, false) + "&body=" + url_escaped(body, true);
}

void send_support_mail()
{
    // The mail still opens without a log; the clipboard then stays empty.
    if (auto report = read_log_file()) {
        if (auto support = read_optional_data_file(document_category, "support.txt"))
            *report += *support;
        platform::win::set_clipboard_text(*report);
    } else {
        platform::win::set_clipboard_text("");
    }
    if (!platform::fs::open_with_desktop(support_mail_url()))
        platform::sys::debug_output("support mail: no desktop mail handler could be started\n");
}

} // namespace orvane::app
