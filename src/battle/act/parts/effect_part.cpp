#include "battle/act/action/action.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/playback/range_cells_port.h"
#include "battle/act/playback/timing_positions.h"
#include "battle/stratum/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle::act {

namespace {

using point_t = std::array<float, 2>;

constexpr std::int32_t all_subjects_mode = 0x220000f3;
constexpr std::int32_t box_centre_mode = 0x220000f1;
// The thrown object lands where it was aimed.
constexpr std::int32_t landing_in_place = 1;

range_cells_t& installed_cells()
{
    static range_cells_t cells;
    return cells;
}

bool hits_only_mode(std::int32_t mode)
{
    return mode == 0x220000f4 || mode == 0x220000f6 || mode == 0x220000f7;
}

bool valets_mode(std::int32_t mode)
{
    return mode == 0x220000f8 || mode == 0x220000fc;
}

float coordinate(std::int32_t value)
{
    return value == stratum::unset_coord ? std::numeric_limits<float>::quiet_NaN() : float(value);
}

// The acting unit's facing while the action plays: the one the action turns it to, else the one
// it had when the action began (most actions leave their own facing unset).
std::int32_t acting_facing(const action_t& action)
{
    return std::uint32_t(action.facing) < 8 ? action.facing : action.user.direction;
}

} // namespace

void install_range_cells(range_cells_t cells)
{
    installed_cells() = std::move(cells);
}

std::vector<std::array<std::int32_t, 2>> range_cells(const user_t& user, std::int32_t range_id, std::int32_t facing,
                                                     const cell_area_t& box)
{
    return installed_cells() ? installed_cells()(user, range_id, facing, box)
                             : std::vector<std::array<std::int32_t, 2>>{};
}

effect_t::effect_t(part_values_t& values, std::int32_t flags)
    : id(values.next_int(0)), mode(values.next_int(box_centre_mode)), affects_timing(values.next_bool(true)),
      use_target_box((flags & part_flag_target_box) != 0), attach_to_user((flags & part_flag_attach) != 0)
{
}

const cell_area_t& effect_t::aimed_box(const action_t& action) const
{
    return use_target_box ? action.target_box : action.user.first_area;
}

void effect_t::prepare(play_context_t& context, action_t& action, double t, timing_t& timing)
{
    if (!affects_timing)
        return;
    const std::array<double, 3> times =
        context.presentation->effect_timing(id, action.user.first_area, area_centre(aimed_box(action)));
    pos(timing, 2) = times[0] + t;
    // As the effect data expects: only a non-negative impact at the action's start counts from
    // half a second on; every other one is taken negated.
    pos(timing, 3) = (times[1] < 0 ? 1 : 0) + t == 0 ? times[1] + 0.5 : -times[1];
    pos(timing, 4) = std::max(pos(timing, 4), times[2] + t);
    pos(timing, 9) = std::max(pos(timing, 9), pos(timing, 4));
}

void effect_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                    timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    if (action.throw_record && action.throw_record->landing_mode != landing_in_place)
        return;
    presentation_t& presentation = *context.presentation;
    const user_t& user = action.user;
    const std::int32_t facing = acting_facing(action);
    for (subject_t& subject : action.subjects)
        subject.position_valid = false;
    std::vector<point_t> hits;
    for (subject_t* subject : action.hits)
        hits.push_back(subject->view_position());
    if (hits_only_mode(mode)) {
        nodes.scene->push(presentation.play_area_effect(id, user.first_area, facing, hits, hits));
        return;
    }
    std::vector<point_t> points;
    if (mode == all_subjects_mode) {
        for (subject_t& subject : action.subjects)
            points.push_back(subject.view_position());
    } else if (valets_mode(mode)) {
        for (subject_t* subject : action.hits)
            if (subject->flags & 0x02)
                points.push_back(subject->view_position());
    } else if (mode == 0 || mode == box_centre_mode) {
        points.push_back(area_centre(aimed_box(action)));
    } else {
        for (const auto& cell : range_cells(user, mode, facing, aimed_box(action)))
            points.push_back({coordinate(cell[0]), coordinate(cell[1])});
    }
    const presentation_command_ptr effect =
        nodes.scene->push(presentation.play_area_effect(id, user.first_area, facing, points, std::move(hits)));
    if (attach_to_user)
        presentation.attach_effect(user.serial, effect);
}

} // namespace orvane::battle::act
