#include "battle/act/action/action_timing.h"

#include "battle/act/action/action.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle::act {

std::int32_t warp_serial_counter = 0;
std::int32_t presentation_serial_counter = 0;

void number_warp(action_t& action)
{
    if (!action.warp) {
        warp_serial_counter = 0;
        return;
    }
    action.warp->serial = warp_serial_counter;
    warp_serial_counter = std::int32_t(std::uint32_t(warp_serial_counter) + 1u);
}

std::int32_t next_presentation_serial()
{
    std::int32_t next = presentation_serial_counter == std::numeric_limits<std::int32_t>::max()
                            ? std::numeric_limits<std::int32_t>::min()
                            : presentation_serial_counter + 1;
    if (next == 0)
        next = 1;
    presentation_serial_counter = next;
    return next;
}

motion_values_t motion_timing(bool skip, const string_t& name, const presentation_t& presentation,
                              const action_t& action)
{
    if (skip || name.empty())
        return {};
    if (const auto values = presentation.actor_motion_values(action.user.serial, name.c_str()))
        return *values;
    const info::unitinf_t* row = info::find_unitinf(action.user.race);
    if (!row)
        return {};
    return presentation.kind_motion_values(row->image_id(), name.c_str());
}

timing_t base_timing(const motion_values_t& values)
{
    const auto [begin, strike, impact, end, tail] = values;
    timing_t timing;
    timing.at_mark(1) = begin;
    timing.at_mark(3) = strike;
    timing.at_mark(5) = impact;
    timing.at_mark(6) = end;
    timing.tail() = tail;
    timing.at_mark(2) = 0.0;
    timing.at_mark(4) = std::max(impact, strike);
    timing.return_time() = 0.0;
    timing.at_mark(7) = end;
    timing.hit_window() = timing.mark(4) - strike;
    return timing;
}

double flight_duration(float distance, float speed)
{
    constexpr double shortest = 0.17;
    const double beyond_first_cell = std::max(0.0, double(distance) - 1.0);
    const double flight = std::pow(beyond_first_cell, 2.0 / 3.0) * double(speed) + shortest;
    return std::isfinite(flight) ? flight : shortest;
}

void move_marks_to_landing(timing_t& timing, const throw_t& record)
{
    const double flight = flight_duration(record.distance, record.speed);
    const double release = timing.mark(1);
    const double landing = release + flight;
    timing.at_mark(2) = release;
    for (const std::int32_t mark : {1, 3, 5, 4})
        timing.at_mark(mark) = landing;
    timing.return_time() = landing;
    timing.at_mark(6) = std::max(landing + std::numeric_limits<double>::epsilon(), timing.mark(6));
    timing.at_mark(7) = std::max(timing.mark(7), timing.mark(6));
    timing.flight() = flight;
}

void settle_hit(timing_t& timing, bool has_throw_motion)
{
    const double strike = timing.mark(3);
    timing.at_mark(5) = std::max(timing.mark(5), std::nextafter(strike, std::numeric_limits<double>::infinity()));
    timing.at_mark(4) = timing.mark(5);
    timing.return_time() = has_throw_motion ? timing.mark(5) - strike + timing.mark(2) : timing.mark(5);
}

} // namespace orvane::battle::act
