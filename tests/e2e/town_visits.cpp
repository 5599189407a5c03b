#include "e2e/town_visits.h"

#include "e2e/suite_runs.h"

namespace orvane::e2e {

int add_town_visit(std::string& recording, int from, int row, std::string (*keys)(int opened), int leave_at)
{
    int tick = from;
    for (int down = 0; down < row; ++down, tick += 6)
        recording += tap(tick, "Down");
    const int opened = tick;
    recording += tap(opened, "Return") + keys(opened);
    const int left = opened + leave_at;
    recording += tap(left, "Escape") + tap(left + 10, "Escape") + tap(left + 30, "Return") + tap(left + 50, "Return") +
                 tap(left + 110, "Return");
    return left + 170;
}

std::string town_ticks(int last_tick)
{
    return "ticks " + std::to_string(last_tick + 300) + "\n";
}

} // namespace orvane::e2e
