#include "battle/act/parts/object_builders.h"

#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::battle::act {

namespace {

constexpr float object_lift_height = 3.0f;
constexpr double object_settle_seconds = 1.0;
constexpr float lowest_arc = 0.01f;       // no arc at or below it: a straight flight
constexpr double nearly_whole_arc = 0.99; // a throw that flew less falls the rest
constexpr std::int32_t throw_lands = 0;
constexpr std::int32_t throw_breaks = 3;
constexpr float scatter_start_height = 5.0f;
constexpr double scatter_stays_put = 0.1; // cells from the origin

// The scale of a flight's arc by its angle: steeper flights look higher.
float arc_scale(double dx, double dy)
{
    const double angle = std::atan2(std::abs(dy), std::abs(dx));
    return float(std::clamp(angle / (std::numbers::pi / 2.0) * 0.375 + 1.125, 1.125, 1.5));
}

// A float in [1, 5) from one draw of the presentation's engine.
float scatter_lift_draw()
{
    auto& engine = presentation_random();
    const double u = double(engine.next()) / (double(engine.max_output) + 1.0);
    return float(1.0 + 4.0 * u);
}

double scatter_coordinate(std::int32_t value)
{
    return value == scatter_t::unset ? std::nan("") : double(value);
}

} // namespace

void play_throw(const throw_t& record, presentation_t& presentation, timeline_t& timeline, const timing_t& timing,
                std::uint64_t log_key)
{
    const std::int32_t object = record.object_id;
    const double duration = timing.flight();
    auto token = std::make_shared<int>(0);
    const presentation_command_ptr start = wait_at(timeline.scene, timing.mark(2));
    const command_chain_ptr chain = start->push(presentation.raise_actor(object, object_lift_height))
                                        ->push(presentation.hold_actor(object, token))
                                        ->push(presentation.release(record.object));
    if (record.blur)
        chain->push(presentation.blur(object, token));
    const bool arced = record.arc_height > lowest_arc;
    if (arced) {
        if (record.flight != record.start)
            chain->push(presentation.hiscale(object, token, record.arc_height,
                                             arc_scale(record.flight[0] - record.start[0],
                                                       record.flight[1] - record.start[1])));
        chain->push(presentation.toss(object, record.arc_height, duration, record.flown_share));
    }
    command_chain_ptr flight = chain->push(presentation.fly(object, record.flight, duration));
    if (record.landing_mode == throw_lands || record.landing_mode == throw_breaks) {
        if (!arced || record.flown_share < nearly_whole_arc)
            flight = flight->push(presentation.subside(object, object_settle_seconds));
        if (record.landing_mode == throw_breaks)
            flight->push(presentation.sound("ef093", 1.0f));
    }
    const command_chain_ptr end = record.landing_mode == throw_lands
                                      ? flight->push(presentation.put_on_cell(object, record.landing))
                                      : flight->push(presentation.remove_actor(object));
    end->push(presentation.release(std::move(token)));
    if (!record.message.empty())
        flight->push(presentation.log_ex(log_key, record.message, {}));
}

void play_scatter(const scatter_list_t& scatter, presentation_t& presentation, timeline_t& timeline,
                  const timing_t& timing, std::uint64_t log_key)
{
    const presentation_command_ptr start = wait_at(timeline.scene, timing.mark(2));
    const auto [origin_x, origin_y] = scatter.origin;
    for (const scatter_t& entry : scatter.entries) {
        const std::int32_t item = entry.item;
        auto token = std::make_shared<int>(0);
        command_chain_ptr chain = start->push(presentation.wait_watch(std::weak_ptr<void>(entry.node.lock())))
                                      ->push(presentation.hold_actor(item, token))
                                      ->push(presentation.release(entry.token));
        const double dx = scatter_coordinate(entry.cell[0]) - origin_x;
        const double dy = scatter_coordinate(entry.cell[1]) - origin_y;
        const double distance = std::hypot(dx, dy);
        if (distance <= scatter_stays_put) {
            chain = chain->push(presentation.raise_actor(item, object_lift_height))
                        ->push(presentation.subside(item, object_settle_seconds));
        } else {
            // The draws in this order: two from the program's generator, then the lift.
            const double pace = random_between(0.1, 0.3);
            const double lag = random_between(0.0, 0.2);
            const double reach = std::pow(distance, 0.8);
            const double duration = lag + pace * reach;
            const float height = float(2.0 * reach) + scatter_lift_draw();
            chain = chain->push(presentation.put_on_grid(item, scatter.origin, scatter_start_height));
            chain->push(presentation.hiscale(item, token, height, arc_scale(dx, dy)));
            chain->push(presentation.toss(item, height, duration, 1.0));
            chain = chain->push(presentation.fly(item, entry.cell, duration));
        }
        const bool broke = entry.landing_mode == 1 || entry.landing_mode == 2;
        chain->push(broke ? presentation.sound("ef093", 1.0f) : presentation.sound("sc033", 0.75f));
        if (entry.landing_mode != 0 && entry.landing_mode != 2)
            chain->push(presentation.remove_actor(item));
        if (!entry.message.empty())
            chain->push(presentation.log_ex(log_key, entry.message, {}));
        chain->push(presentation.release(std::move(token)));
    }
}

void play_kind_popups(const std::vector<std::int32_t>& kinds, presentation_t& presentation, timeline_t& timeline,
                      const cell_area_t& user_area, bool late)
{
    constexpr double apart = 0.5;
    const presentation_command_ptr start = wait_at(timeline.scene, late ? 0.35 : 0.2);
    double delay = 0.0;
    for (const std::int32_t kind : kinds) {
        start->push(presentation.wait(delay))->push(presentation.pop_kind(kind, {user_area[0], user_area[1]}, false));
        delay += apart;
    }
}

} // namespace orvane::battle::act
