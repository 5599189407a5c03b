#include "battle/act/action/action.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/parts/part_targets.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/playback/timing_positions.h"
#include "battle/stratum/grid_directions.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::act {

namespace {

// Units flagged so step as if two cells wide.
constexpr std::uint32_t wide_step_flags = (1u << 2) | (1u << 3) | (1u << 10);

std::int32_t kind_size(const pre_unit_t& view)
{
    return view.row ? view.row->size : 0;
}

std::int32_t opposite_facing(std::int32_t facing)
{
    return facing >= 0 && facing < 8 ? (facing + 4) % 8 : -1;
}

// Subjects step by their outcome: hit, missed, or answered by a voice.
bool steps_for(const subject_t& subject, const step_t& part)
{
    switch (outcome_of(subject)) {
    case subject_outcome::hit: return part.to_hit;
    case subject_outcome::voiced: return part.to_voiced;
    default: return part.to_missed;
    }
}

} // namespace

step_t::step_t(part_values_t& values, std::int32_t flags)
    : length_a(values.next_float(0.0f)), length_b(values.next_float(unset_length)), lead(values.next_double(0.1)),
      tail(values.next_double(unset_time)), extra(values.next_double(0.25)), end_mark(values.next_int(1)),
      distance(values.next_float(0.45f)), to_user((flags & part_flag_user) != 0),
      to_missed((flags & part_flag_others) != 0),
      to_voiced((flags & part_flag_voiced) && (flags & part_flag_others)),
      to_hit((flags & part_flag_hit) && (flags & part_flag_others)), toward_user((flags & part_flag_toward_user) != 0)
{
    if (!to_user && !to_hit && !to_voiced && !to_missed)
        to_user = 1;
}

void step_t::prepare(play_context_t& /*context*/, action_t& /*action*/, double /*t*/, timing_t& timing)
{
    timing.keep_pose = 1;
}

presentation_command_ptr step_t::build(presentation_t& presentation, const action_t& action, pre_unit_t& view,
                                       std::int32_t facing, std::shared_ptr<warp_command_t> warp,
                                       const std::optional<std::array<float, 2>>& target, double duration) const
{
    step_shape_t shape{view.step ? std::optional(*view.step) : std::nullopt, length_a, length_b, lead, duration, tail,
                       std::move(warp)};
    const std::int32_t size = kind_size(view);
    if (size >= 2) {
        const float scale = std::sqrt(float(size));
        shape.length_a *= scale;
        shape.length_b *= scale;
    } else if (view.flags & wide_step_flags) {
        shape.length_a *= std::sqrt(2.0f);
        shape.length_b *= std::sqrt(2.0f);
    }
    if (target) {
        const std::array<float, 2> from = view.view_position();
        const std::array<float, 2> point{from[0] + ((*target)[0] - from[0]) * distance,
                                         from[1] + ((*target)[1] - from[1]) * distance};
        return presentation.step_toward(view.serial, point, facing, std::move(shape));
    }
    float reach = distance;
    if (size >= 2) {
        // A large unit reaches past its own edge; a diagonal needs the longer way.
        reach = std::copysign(float(size) + std::fabs(reach) - 1.5f, distance);
        if (stratum::is_diagonal(action.facing))
            reach = std::copysign(std::fabs(reach) * std::pow(2.0f, 0.33333334f), reach);
    }
    return presentation.step(view.serial, view.second_area, facing, std::move(shape), reach);
}

void step_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
                  bool has_throw_motion)
{
    if (has_throw_motion)
        return;
    double end = end_mark == 1 ? pos(timing, 10) + pos(timing, 2)
                 : end_mark == 2 ? pos(timing, 7)
                 : end_mark == 3 ? pos(timing, 3)
                                 : pos(timing, 9);
    end = std::min(end + extra, pos(timing, 9));
    const double duration = std::max(0.0, end - t);
    presentation_t& presentation = *context.presentation;
    user_t& user = action.user;
    if (to_user)
        nodes.actor->push(build(presentation, action, user, action.facing, action.warp, std::nullopt, duration))
            ->push(presentation.wait(duration));
    if (!to_missed && !to_voiced && !to_hit)
        return;
    const std::int32_t facing = opposite_facing(action.facing);
    for (subject_t& subject : action.subjects) {
        if (!steps_for(subject, *this))
            continue;
        std::optional<std::array<float, 2>> target;
        if (toward_user) {
            target = area_centre(user.first_area);
            const std::int32_t own_size = kind_size(subject);
            const std::int32_t user_size = kind_size(user);
            if (own_size != user_size) {
                const float shift = -float(own_size - user_size) / 2.0f;
                (*target)[0] += shift;
                (*target)[1] += shift;
            }
        }
        nodes.actor->push(build(presentation, action, subject, facing, nullptr, target, duration));
    }
}

} // namespace orvane::battle::act
