// The facade's movement and hug entries: each makes its command for the unit's actor, which
// moves the actor once the driver starts it.
#include "battle/stratum/grid.h"
#include "battle/stratum/grid_world.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/links/hug.h"
#include "interface/commands/command/actor_command.h"
#include "interface/commands/presentation/cell_areas.h"
#include "interface/commands/presentation/interface.h"
#include "interface/commands/movement/moves.h"
#include "interface/commands/movement/watched_commands.h"
#include "interface/commands/movement/warp.h"

#include <limits>
#include <vector>

namespace orvane::Interface {

namespace {

stratum::cell_pos cell_of(const std::array<std::int32_t, 2>& cell)
{
    return {cell[0], cell[1]};
}

// The battle's step shape: the end cell, the out and back heights (lengths a and b), the out and
// back durations (lead and tail), the out time, and the warp of its record.
void take_shape(step_t::shape_t& shape, implement_t* owner, const battle::step_shape_t& from)
{
    shape.end = from.record;
    shape.out_height = from.length_a;
    shape.back_height = from.length_b;
    shape.out_duration = from.lead;
    shape.back_duration = from.tail;
    shape.out_time = from.duration;
    if (from.warp)
        shape.warp = [owner, record = from.warp](actor_t& actor) { return record_warp(*owner, record, actor); };
}

// A hop whose height is the entry's integer and whose back height follows it.
void take_timing(step_t::shape_t& shape, std::int32_t height, double lead, double duration, double tail)
{
    shape.out_height = float(height);
    shape.back_height = std::numeric_limits<float>::quiet_NaN();
    shape.out_duration = lead;
    shape.back_duration = tail;
    shape.out_time = duration;
}

} // namespace

battle::presentation_command_ptr interface_t::run(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                  double seconds_per_cell)
{
    return std::make_shared<run_t>(impl_raw, unit, cell_of(cell), seconds_per_cell);
}

battle::presentation_command_ptr interface_t::fly(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                  double seconds)
{
    return std::make_shared<fly_t>(impl_raw, unit, cell_of(cell), seconds);
}

battle::presentation_command_ptr interface_t::toss(std::int32_t unit, float height, double seconds, double share)
{
    return std::make_shared<toss_t>(impl_raw, unit, height, seconds, share);
}

battle::presentation_command_ptr interface_t::launch(std::int32_t unit)
{
    return std::make_shared<launch_t>(impl_raw, unit);
}

battle::presentation_command_ptr interface_t::subside(std::int32_t unit, double time_scale)
{
    return std::make_shared<subside_t>(impl_raw, unit, time_scale);
}

battle::presentation_command_ptr interface_t::step(std::int32_t unit, battle::cell_area_t box, std::int32_t facing,
                                                   battle::step_shape_t shape, float distance)
{
    step_t::shape_t made = step_t::toward_from(stratum::cell_center(box_of(box)), facing, distance);
    take_shape(made, impl_raw, shape);
    return std::make_shared<step_t>(impl_raw, unit, made);
}

battle::presentation_command_ptr interface_t::step_toward(std::int32_t unit, std::array<float, 2> point,
                                                          std::int32_t /*facing*/, battle::step_shape_t shape)
{
    step_t::shape_t made;
    made.to = stratum::grid_point(point[0], point[1]);
    made.home_at_start = true;
    take_shape(made, impl_raw, shape);
    return std::make_shared<step_t>(impl_raw, unit, made);
}

battle::presentation_command_ptr interface_t::step_from(std::int32_t unit, std::array<float, 3> place, float angle,
                                                        std::int32_t flag, double lead, double duration, double tail,
                                                        float distance)
{
    step_t::shape_t made;
    made.from = {stratum::world_axis_to_grid(place[0], stratum::grid_width, false),
                 stratum::world_axis_to_grid(place[2], stratum::grid_height, true)};
    made.angle = angle;
    made.distance = distance;
    take_timing(made, flag, lead, duration, tail);
    return std::make_shared<step_t>(impl_raw, unit, made);
}

battle::presentation_command_ptr interface_t::step_box(std::int32_t unit, battle::cell_area_t box,
                                                       std::int32_t direction, std::int32_t flag, double lead,
                                                       double duration, double tail, float factor)
{
    step_t::shape_t made = step_t::toward_from(stratum::cell_center(box_of(box)), direction, factor);
    take_timing(made, flag, lead, duration, tail);
    return std::make_shared<step_t>(impl_raw, unit, made);
}

battle::presentation_command_ptr interface_t::move2(std::int32_t unit, battle::cell_area_t box, std::int32_t facing,
                                                    double duration, bool smoke)
{
    return std::make_shared<move2_t>(impl_raw, unit, box_of(box), facing, duration, smoke);
}

battle::presentation_command_ptr interface_t::recipro(std::int32_t unit, battle::cell_area_t box,
                                                      std::array<float, 2> point, double go, double stay, double back)
{
    return std::make_shared<recipro_t>(impl_raw, unit, box_of(box), stratum::grid_point(point[0], point[1]), go, stay,
                                       back);
}

battle::presentation_command_ptr interface_t::dynamic(std::int32_t unit_a, std::int32_t /*kind_a*/,
                                                      std::int32_t /*facing_1*/, std::int32_t /*facing_2*/,
                                                      std::int32_t unit_b, std::int32_t locator, double duration)
{
    return std::make_shared<dynamic_t>(impl_raw, unit_a, unit_b, locator, duration, 0.0f);
}

battle::presentation_command_ptr interface_t::begin_hug(std::int32_t holder, std::int32_t held)
{
    return hug_entry(held, holder, false);
}

battle::presentation_command_ptr interface_t::resume_hug(std::int32_t held, std::int32_t holder)
{
    return std::make_shared<actor_callback_t>(impl_raw, held, [table = &impl->actors, holder](actor_t& actor) {
        if (const std::shared_ptr<actor_t> partner = table->find_actor(holder))
            actor.resume_hug(partner);
    });
}

battle::presentation_command_ptr interface_t::hug_entry(std::int32_t held, std::int32_t holder, bool immediate)
{
    return std::make_shared<actor_callback_t>(impl_raw, held,
                                              [table = &impl->actors, holder, immediate](actor_t& actor) {
                                                  if (const std::shared_ptr<actor_t> partner = table->find_actor(holder))
                                                      actor.begin_hug(partner, immediate);
                                              });
}

battle::presentation_command_ptr interface_t::end_hug(std::int32_t unit)
{
    return std::make_shared<actor_callback_t>(impl_raw, unit, [](actor_t& actor) {
        if (const std::shared_ptr<hug_t> hug = actor.hug_link.lock())
            hug->release(false);
    });
}

battle::presentation_command_ptr interface_t::hiscale(std::int32_t unit, std::weak_ptr<void> watched, float height,
                                                      float scale)
{
    return std::make_shared<hiscale_t>(impl_raw, unit, std::move(watched), height, scale);
}

battle::presentation_command_ptr interface_t::blur(std::int32_t unit, std::weak_ptr<void> watched)
{
    return std::make_shared<blur_t>(impl_raw, unit, std::move(watched));
}

battle::presentation_command_ptr interface_t::unit_wait(std::int32_t unit, std::shared_ptr<void> watched)
{
    return std::make_shared<unit_wait_t>(impl_raw, unit, std::move(watched));
}

void interface_t::end_actor_waits()
{
    std::vector<driver::node_ptr> running;
    core.advancers.for_each([this, &running](advancer::node_t& node) {
        if (auto* wait = dynamic_cast<unit_wait_t*>(&node); wait && wait->owner == impl_raw)
            running.push_back(wait->shared_from_this());
    });
    for (const driver::node_ptr& wait : running)
        wait->finish();
}

} // namespace orvane::Interface
