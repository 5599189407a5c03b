#include "front/system_menu/about_box.h"

#include "app/online/login_params.h"
#include "platform/text/cp932.h"

#include <cstdio>

namespace orvane::front {

std::string about_text(const version_about_t& about, const char* nickname)
{
    using platform::text::utf16_to_cp932;
    char version[32];
    std::snprintf(version, sizeof version, " Ver.%d.%02d", int(about.major), int(about.minor));
    std::string text = utf16_to_cp932(about.description) + version;
    if (about.build != 0)
        text += char('a' + about.build - 1);
    text += "\r\n" + utf16_to_cp932(about.legal_notice);
    if (nickname) {
        const std::string format = platform::text::utf8_to_cp932("\r\n　'%s' でログインしています。");
        char line[512];
        std::snprintf(line, sizeof line, format.c_str(), nickname);
        text += line;
    }
    return text;
}

platform::win::dialog_t about_dialog()
{
    platform::win::dialog_t dialog;
    dialog.title = version_file_description() + platform::text::utf8_to_cp932("について");
    dialog.cancel_command = IDOK;
    const std::string text = about_text(version_about_info(), app::get_login_param("nickname"));
    dialog.body = [text](platform::win::dialog_frame_t& frame) {
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find("\r\n", start), text.size());
            frame.text(std::string_view(text).substr(start, end - start));
            start = end + 2;
        }
        if (frame.button(IDOK, "OK"))
            frame.end(0);
    };
    return dialog;
}

} // namespace orvane::front
