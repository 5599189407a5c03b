#pragma once
// The messages the program posts to its main window (1034-1047) and the shell's answers to
// those it handles itself. 1042 is the activation (app/activation.h), 1047 the text request
// (app/text_request.h).
#include "platform/win/messages.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orvane::app {

inline constexpr UINT WM_APP_CLOSE_NOW = 1034;
// wParam milliseconds; lParam non-zero: in 80 ms steps while the window stays in front.
inline constexpr UINT WM_APP_WAIT = 1036;
inline constexpr UINT WM_APP_FIT_FRAME = 1040;
// lParam: a question_t the receiver owns.
inline constexpr UINT WM_APP_QUESTION = 1041;
// lParam: the screen mode applied after a failed switch.
inline constexpr UINT WM_APP_MODE_SWITCH_FAILED = 1043;
inline constexpr UINT WM_APP_REACQUIRE_INPUT = 1044;
inline constexpr UINT WM_APP_CLOSE_IME = 1045;
// For the processes and the engine cores; the window does not handle it.
inline constexpr UINT WM_APP_SETTINGS_CHANGED = 1046;

// A question whose answer can end the game.
struct question_t {
    HWND owner = nullptr;
    std::string text;    // code page 932
    std::string caption; // code page 932
    UINT style = 0;      // MB_ flags
    int closing_answer = 0;
};

// Posts the question to the main window, which asks it in dialog mode and closes the game when
// the answer is the closing one.
void post_question(HWND window, question_t question);
// The window's side of message 1041; takes over the record.
void ask_question(HWND window, LPARAM record);

// Message 1036: sleeps `milliseconds`; stepped, in steps of 80 ms (at most as many as cover
// the time) only while `in_front` holds before each step.
void wait_for_request(std::uint32_t milliseconds, bool stepped, const std::function<bool()>& in_front,
                      const std::function<void(std::uint32_t)>& sleep_ms);

// Message 1043: the mode-switch failure dialog in dialog mode; its "end the game" answer
// closes the window. `applied_mode` is the mode the frame fell back to.
void report_mode_switch_failure(HWND window, int applied_mode);

// Message 1044: 10 ms later, or as soon as the game runs again, the input devices are acquired
// again and the mouse buttons read afresh.
void reacquire_input_soon();

} // namespace orvane::app
