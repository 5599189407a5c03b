#include "app/window/private_messages.h"

#include "app/window/dialog_mode.h"
#include "app/process/shell_state.h"
#include "app/window/window_placement.h"
#include "app/window/window_services.h"
#include "app/window/window_timers.h"
#include "device/input/di_application.h"
#include "platform/win/message_box.h"
#include "platform/win/window.h"

#include <memory>

namespace orvane::app {

namespace {

constexpr std::uint32_t wait_step_ms = 80;
constexpr std::uint32_t reacquire_timer = 0x7A1; // the window's timer id for message 1044
constexpr std::uint32_t reacquire_delay_ms = 10;
constexpr int end_the_game = IDNO;

} // namespace

void post_question(HWND window, question_t question)
{
    PostMessage(window, WM_APP_QUESTION, 0, reinterpret_cast<LPARAM>(new question_t(std::move(question))));
}

void ask_question(HWND window, LPARAM record)
{
    const std::unique_ptr<question_t> question(reinterpret_cast<question_t*>(record));
    if (!question)
        return;
    EnableDialogBox(true);
    if (MessageBox(question->owner, question->text.c_str(), question->caption.c_str(), question->style) ==
        question->closing_answer)
        PostMessage(window, WM_APP_CLOSE_NOW, 0, 0);
    EnableDialogBox(false);
}

void wait_for_request(std::uint32_t milliseconds, bool stepped, const std::function<bool()>& in_front,
                      const std::function<void(std::uint32_t)>& sleep_ms)
{
    if (!stepped) {
        sleep_ms(milliseconds);
        return;
    }
    const std::uint32_t steps = (milliseconds + wait_step_ms - 1) / wait_step_ms;
    for (std::uint32_t step = 0; step < steps && in_front(); ++step)
        sleep_ms(wait_step_ms);
}

void report_mode_switch_failure(HWND window, int applied_mode)
{
    const auto& show = window_services().show_screen_mode_error;
    if (!show)
        return;
    EnableDialogBox(true);
    // Falling back to full screen means the switch to the window failed.
    if (show(window, applied_mode != windowed_mode) == end_the_game)
        PostMessage(window, WM_APP_CLOSE_NOW, 0, 0);
    EnableDialogBox(false);
}

void reacquire_input_soon()
{
    if (!DIApplication::current())
        return;
    window_timers().set_timer(reacquire_timer, reacquire_delay_ms, [](std::uint32_t id) {
        if (!window_active) // tried again until the game runs
            return;
        if (DIApplication::current()) {
            DIApplication::SetAcquire(DEVICE_ALL, 1);
            DIApplication::Refresh();
        }
        window_timers().kill_timer(id);
    });
}

} // namespace orvane::app
