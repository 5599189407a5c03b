#include "battle/act/action/combine_presentation.h"

#include "battle/act/playback/timeline.h"

namespace orvane::battle::act {

namespace {

// A turns to B's facing this long before the first strike.
constexpr double late_turn_lead = 32.0 / 60.0;
constexpr double frame = 1.0 / 60.0;
// A damage motion outside (2^-52, 10 s) is held as the damage pose this long instead.
constexpr double shortest_damage_motion = 0x1p-52;
constexpr double longest_damage_motion = 10.0;
constexpr double damage_hold = 0.5;

} // namespace

void combine_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const command_chain_ptr& start = timeline.scene.current;
    const double first_strike = timing.mark(first_strike_mark);
    const double motion_begin = timing.mark(motion_begin_mark);
    start->push(presentation.motion(unit_a, "COMBINE", false, 0.0));
    start->push(presentation.set_direction(unit_a, facing_1))
        ->push(presentation.wait(first_strike - late_turn_lead))
        ->push(presentation.set_direction(unit_a, facing_2));
    start->push(presentation.wait(motion_begin))
        ->push(presentation.dynamic(unit_a, kind_a, facing_1, facing_2, unit_b, result_kind,
                                    first_strike - motion_begin));

    command_chain_ptr node = wait_at(timeline.scene, first_strike);
    if (shared)
        node = node->push(presentation.release(std::move(shared)))->push(presentation.wait(frame));
    if (!placement) {
        node->push(presentation.remove_actor(unit_a));
        node->push(presentation.remove_actor(unit_b));
        return;
    }

    const presentation_command_ptr hit = wait_at(timeline.scene, timing.mark(hit_mark));
    hit->push(presentation.set_direction(unit_b, placement->facing_b));
    hit->push(presentation.set_direction(unit_a, placement->facing_a));
    hit->push(presentation.combine(unit_b, placement->cell_b));
    hit->push(presentation.combine(unit_a, placement->cell_a));
    std::shared_ptr<int> pose;
    for (const std::int32_t unit : {unit_b, unit_a}) {
        const double length = presentation.motion_length(unit, "DAMAGE");
        if (length > shortest_damage_motion && length < longest_damage_motion) {
            hit->push(presentation.damage_motion(unit, length));
            continue;
        }
        if (!pose)
            pose = std::make_shared<int>(0);
        hit->push(presentation.hold_pose(unit, presentation_t::damage_anime, pose));
    }
    if (pose)
        hit->push(presentation.wait(damage_hold))->push(presentation.release(std::move(pose)));
}

} // namespace orvane::battle::act
