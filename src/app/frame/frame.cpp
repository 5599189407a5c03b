#include "app/frame/frame.h"

#include "app/process/process.h"
#include "app/process/shell_state.h"
#include "app/window/window_placement.h"
#include "foundation/runtime/clock.h"
#include "foundation/types/installed_part.h"
#include "platform/sys/clock.h"

#include <algorithm>
#include <string>

namespace orvane::app {

namespace {

std::string top_name()
{
    const CProcess* top = CProcess::Top();
    return top ? top->name : std::string();
}

frame_parts_t default_parts()
{
    frame_parts_t parts;
    parts.clock = query_clock;
    parts.sleep_1ms = [] { platform::sys::sleep_ms(1); };
    return parts;
}

} // namespace

frame_parts_t& frame_parts()
{
    static frame_parts_t parts = default_parts();
    return parts;
}

void reset_frame_parts()
{
    frame_parts() = default_parts();
    frame_rate() = {};
}

frame_rate_t& frame_rate()
{
    static frame_rate_t rate;
    return rate;
}

void count_frame(frame_rate_t& rate, double now)
{
    if (now - rate.period_start > frame_rate_period) {
        rate.last_count = rate.count;
        rate.count = 1;
        rate.last_period = now - rate.period_start;
        rate.period_start = now;
    } else {
        ++rate.count;
    }
}

double measure_elapsed()
{
    const auto& parts = frame_parts();
    double now = parts.clock();
    double elapsed = 0.0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (last_frame_time == 0.0 || window_active == 0 || paused != 0)
            last_frame_time = now;
        elapsed = now - last_frame_time;
        if (elapsed >= shortest_frame || attempt == 1)
            break;
        // Never busy-wait: give the time back once, then take what there is.
        parts.sleep_1ms();
        now = parts.clock();
    }
    last_frame_time = now;
    if (elapsed > 0.0)
        elapsed = std::max(std::min(elapsed, longest_frame), shortest_frame);
    return elapsed;
}

double update_processes(double elapsed, std::string_view top_before)
{
    std::string remembered(top_before);
    for (;;) {
        const auto& stack = CProcess::process_stack();
        if (!stack.empty()) {
            const auto found = CProcess::Find("SystemMenu");
            if (found != stack.begin()) {
                CProcess* system_menu = *std::prev(found);
                const int lets_below_run = system_menu->Update(elapsed);
                const auto& now = CProcess::process_stack();
                if (lets_below_run != 0 && now.size() >= 2) {
                    CProcess* below = now[now.size() - 2];
                    if (below != system_menu && below->update_enabled)
                        below->Update(elapsed);
                }
            } else if (CProcess* top = CProcess::Top(); top->update_enabled) {
                top->Update(elapsed);
            }
        }
        // A new mode on top gets its first update in the same frame, with no time.
        std::string name = top_name();
        if (name == remembered)
            return elapsed;
        remembered = std::move(name);
        elapsed = 0.0;
    }
}

} // namespace orvane::app

void D3DApplication::Present(bool timed)
{
    using namespace orvane::app;
    using orvane::ask_or, orvane::run_if;
    const auto& parts = frame_parts();
    const std::string top_before = top_name();
    const bool disguised = ask_or(parts.disguise_active, false);
    if (paused == 0 && disguised)
        paused = 1;

    double elapsed = measure_elapsed();
    if (!ask_or(parts.can_draw, false))
        return;
    if (timed && elapsed <= 0.0)
        elapsed = smallest_step;
    if (ask_or(parts.dialog_mode, false) || paused != 0 || !timed)
        elapsed = 0.0;
    // A single step pauses the game again even when a lost device ends the frame here.
    if (step_frame != 0) {
        elapsed = single_step_frame;
        paused = 1;
    }
    if (!check_device_for_frame())
        return;

    run_if(parts.advance_input_clock, elapsed);
    if (timed && ask_or(parts.poll_input, false))
        run_if(parts.post_system_menu_command);
    run_if(parts.advance_overlays, elapsed);
    run_if(parts.begin_scene);

    // After a change of the top process the rest of the frame runs with its time of 0.
    elapsed = update_processes(elapsed, top_before);

    if (skip_next_draw != 0) {
        skip_next_draw = 0;
        run_if(parts.end_scene);
        return;
    }
    if (!ask_or(parts.script_running, false))
        run_if(parts.clear_black);
    else if (CProcess* top = CProcess::Top(); top && top->draw_enabled)
        top->Draw();
    run_if(parts.draw_overlays, elapsed);
    run_if(parts.take_save_snapshot);
    step_frame = 0;
    // The clock value this frame was measured at.
    const double now = last_frame_time;
    frame_rate_t& rate = frame_rate();
    if (rate.period_start == 0)
        rate.period_start = now;
    run_if(parts.draw_status_overlay);
    count_frame(rate, now);
    run_if(parts.draw_cursor, elapsed);

    const bool show = ask_or(parts.may_show, true);
    run_if(parts.end_scene);
    if (show)
        run_if(parts.present);
}
