#include "platform/win/message_box.h"

#include "platform/text/cp932.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using button_t = std::pair<int, const char*>; // command, label in UTF-8

std::vector<button_t> buttons_of(UINT type)
{
    const button_t ok{IDOK, "OK"}, cancel{IDCANCEL, "キャンセル"};
    const button_t yes{IDYES, "はい(&Y)"}, no{IDNO, "いいえ(&N)"};
    const button_t abort{IDABORT, "中止(&A)"}, retry{IDRETRY, "再試行(&R)"}, ignore{IDIGNORE, "無視(&I)"};
    switch (type & 0xF) {
    case MB_OKCANCEL: return {ok, cancel};
    case MB_ABORTRETRYIGNORE: return {abort, retry, ignore};
    case MB_YESNOCANCEL: return {yes, no, cancel};
    case MB_YESNO: return {yes, no};
    case MB_RETRYCANCEL: return {retry, cancel};
    default: return {ok};
    }
}

int cancel_command_of(const std::vector<button_t>& buttons)
{
    if (buttons.size() == 1)
        return buttons.front().first;
    for (const auto& button : buttons)
        if (button.first == IDCANCEL)
            return IDCANCEL;
    return 0;
}

} // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    using namespace orvane::platform;
    const auto buttons = buttons_of(type);
    const std::size_t default_index = std::min<std::size_t>((type >> 8) & 0xF, buttons.size() - 1);
    std::vector<std::pair<int, std::string>> labels;
    for (const auto& [command, label] : buttons)
        labels.emplace_back(command, text::utf8_to_cp932(label));

    win::dialog_t box;
    box.title = caption ? caption : "";
    box.default_command = buttons[default_index].first;
    box.cancel_command = cancel_command_of(buttons);
    const std::string message = text ? text : "";
    box.body = [&](win::dialog_frame_t& frame) {
        frame.text(message);
        bool first = true;
        for (const auto& [command, label] : labels) {
            if (!std::exchange(first, false))
                frame.same_line();
            if (frame.button(command, label))
                frame.end(command);
        }
    };
    return win::run_modal_dialog(owner, box);
}
