#include "e2e/town_visits.h"

#include "e2e/suite_runs.h"

namespace orvane::e2e {

int add_key_steps(std::string& recording, int tick, const key_steps_t& steps)
{
    for (const key_step_t& step : steps) {
        tick += step.wait;
        const std::string at = std::to_string(tick) + " key " + std::string(step.key);
        switch (step.action) {
        case key_step_t::action_t::tap:
            recording += tap(tick, step.key);
            break;
        case key_step_t::action_t::press:
            recording += at + " down\n";
            break;
        case key_step_t::action_t::release:
            recording += at + " up\n";
            break;
        }
    }
    return tick;
}

int add_town_visit(std::string& recording, int from, int row, const key_steps_t& steps, int settle,
                   const key_steps_t& after_close)
{
    int tick = from;
    for (int down = 0; down < row; ++down, tick += 6)
        recording += tap(tick, "Down");
    recording += tap(tick, "Return");
    const int left = add_key_steps(recording, tick, steps) + settle;
    recording += tap(left, "Escape") + tap(left + 10, "Escape") + tap(left + 50, "Return") + tap(left + 110, "Return");
    add_key_steps(recording, left + 10, after_close);
    return left + 170;
}

std::string town_ticks(int last_tick)
{
    return "ticks " + std::to_string(last_tick + 300) + "\n";
}

} // namespace orvane::e2e
