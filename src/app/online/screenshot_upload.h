#pragma once
#include "platform/win/dialog.h"

#include <filesystem>
#include <string>
#include <string_view>

// Sending a saved screenshot to the information server: the server's posting rules first, then
// a title and a spoiler mark, then the upload and the server's answer.
namespace orvane::app {

inline constexpr std::size_t upload_title_limit = 140; // characters

// The message box that reports an upload: its text and title (code page 932).
struct upload_report_t {
    std::string text;
    std::string title;
};
// From the upload page's answer: "<status> <message>" (100 success, above 100 the server's
// error, below 100 or none a connection failure).
upload_report_t upload_report(std::string_view answer);

// What the dialog keeps between its turns.
struct upload_form_state_t {
    std::filesystem::path file;
    std::string rules;    // the rules page, shown above the form
    std::string title;    // code page 932
    bool spoiler = false;
    bool sending = false; // the send was confirmed; the next turn uploads
    std::string answer;   // the upload page's answer
    bool answered = false;
};

// The upload dialog (resource 125) over the state; it ends with 0 after an upload and -1 when
// cancelled.
platform::win::dialog_t upload_dialog(upload_form_state_t& state);

// The whole exchange for the screenshot at `file`, run inside dialog mode by the caller: -1
// when nothing was sent, 0 after an upload (its report shown).
int upload_screenshot(HWND owner, const std::filesystem::path& file);

} // namespace orvane::app
