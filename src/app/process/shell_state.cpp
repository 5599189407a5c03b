#include "app/process/shell_state.h"

#include <cstring>

namespace orvane::app {

std::int32_t paused = 0;
std::int32_t step_frame = 0;
std::int32_t window_active = 1;
std::int32_t shutting_down = 0;
std::uint8_t startup_done = 0;
std::int32_t frame_repeat_requested = 0;
std::int32_t skip_next_draw = 0;
double last_frame_time = 0.0;
std::uint8_t closing = 0;
std::int32_t click_activated = 0;
char typed_chars[80] = {};

void append_typed_char(char character)
{
    std::size_t length = std::strlen(typed_chars);
    if (length == sizeof typed_chars - 1) {
        std::memmove(typed_chars, typed_chars + 1, length - 1);
        --length;
    }
    typed_chars[length] = character;
    typed_chars[length + 1] = '\0';
}

void reset_shell_state()
{
    paused = 0;
    step_frame = 0;
    window_active = 1;
    shutting_down = 0;
    startup_done = 0;
    frame_repeat_requested = 0;
    skip_next_draw = 0;
    last_frame_time = 0.0;
    closing = 0;
    click_activated = 0;
    typed_chars[0] = '\0';
}

} // namespace orvane::app
