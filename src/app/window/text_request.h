#pragma once
// The text-input request: a script asks for a text, the main window shows the text box (message
// 1047) and fills the record; the requester polls it.
#include "platform/win/messages.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orvane::app {

inline constexpr unsigned WM_APP_INPUT_TEXT = 1047;

struct INPUTTEXTINFO {
    enum : std::int32_t { requested = 0, opening = 1, shown = 2, closed = 3, replaced = 4 };
    std::string prompt;
    std::string text; // the default on entry, the user's text after OK
    std::int32_t max_length = 0x7FFFFFFF;
    std::int32_t state = requested;
    std::uint8_t ok = 0;
};

// Makes the new request the current one (a previous one not yet shown is marked replaced) and
// posts message 1047 to the main window with it.
std::shared_ptr<INPUTTEXTINFO> request_input_text(std::string prompt, std::string default_text);
// The latest request, which the main window's handler shows.
std::shared_ptr<INPUTTEXTINFO> current_text_request();

// The main window's answer to message 1047: shows the text box for the current request, modally
// and in dialog mode. OK stores the entered text and sets the OK flag; Cancel leaves the record
// as it was.
void show_text_input(HWND owner);

} // namespace orvane::app
