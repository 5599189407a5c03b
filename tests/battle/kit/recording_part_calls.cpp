// The recording of the calls the parts of an action's look make.
#include "battle/kit/recorded_call_line.h"
#include "battle/kit/recording_presentation.h"

namespace orvane::test {

using battle::presentation_command_ptr;

presentation_command_ptr recording_presentation_t::step(std::int32_t unit, battle::cell_area_t box,
                                                        std::int32_t facing, battle::step_shape_t shape,
                                                        float distance)
{
    return record_command(call_line("step", unit, box, facing, shape, distance));
}

presentation_command_ptr recording_presentation_t::step_toward(std::int32_t unit, std::array<float, 2> point,
                                                               std::int32_t facing, battle::step_shape_t shape)
{
    return record_command(call_line("step_toward", unit, point, facing, shape));
}

presentation_command_ptr recording_presentation_t::step_from(std::int32_t unit, std::array<float, 3> place,
                                                             float angle, std::int32_t flag, double lead,
                                                             double duration, double tail, float distance)
{
    return record_command(call_line("step_from", unit, place, angle, flag, lead, duration, tail, distance));
}

presentation_command_ptr recording_presentation_t::step_box(std::int32_t unit, battle::cell_area_t box,
                                                            std::int32_t direction, std::int32_t flag, double lead,
                                                            double duration, double tail, float factor)
{
    return record_command(call_line("step_box", unit, box, direction, flag, lead, duration, tail, factor));
}

presentation_command_ptr recording_presentation_t::move2(std::int32_t unit, battle::cell_area_t box,
                                                         std::int32_t facing, double duration, bool flag)
{
    return record_command(call_line("move2", unit, box, facing, duration, int(flag)));
}

presentation_command_ptr recording_presentation_t::damage_motion(std::int32_t unit, double hold)
{
    return record_command(call_line("damage_motion", unit, hold));
}

presentation_command_ptr recording_presentation_t::refresh_puppet(std::int32_t unit)
{
    return record_command(call_line("refresh_puppet", unit));
}

presentation_command_ptr recording_presentation_t::pause_actor(std::int32_t unit, std::shared_ptr<void> token)
{
    auto command = record_command(call_line("pause_actor", unit));
    command->watched = token;
    return command;
}

presentation_command_ptr recording_presentation_t::support_figure(std::int32_t kind, std::array<float, 3> place,
                                                                  float angle, string_t motion, double first,
                                                                  double second, double third)
{
    return record_command(
        call_line("support_figure", kind, place, angle, std::string(motion.view()), first, second, third));
}

presentation_command_ptr recording_presentation_t::play_unit_effects(std::int32_t index, battle::cell_area_t from,
                                                                     std::vector<battle::unit_effect_target_t> targets)
{
    return record_command(call_line("play_unit_effects", index, from, targets));
}

presentation_command_ptr recording_presentation_t::play_unit_effects_default(std::int32_t index,
                                                                             battle::cell_area_t from,
                                                                             std::int32_t unit, battle::cell_area_t to)
{
    return record_command(call_line("play_unit_effects_default", index, from, unit, to));
}

presentation_command_ptr recording_presentation_t::play_area_effect(std::int32_t id, battle::cell_area_t from,
                                                                    std::int32_t facing,
                                                                    std::vector<std::array<float, 2>> points,
                                                                    std::vector<std::array<float, 2>> hits)
{
    return record_command(call_line("play_area_effect", id, from, facing, points, hits));
}

std::array<double, 3> recording_presentation_t::effect_timing(std::int32_t id, battle::cell_area_t /*box*/,
                                                              std::array<float, 2> /*point*/) const
{
    const auto found = effect_timings.find(id);
    return found == effect_timings.end() ? std::array<double, 3>{} : found->second;
}

void recording_presentation_t::attach_effect(std::int32_t unit, const presentation_command_ptr& effect)
{
    calls_.push_back(call_line("attach_effect", unit, command_name(effect)));
}

} // namespace orvane::test
