// The recording of the calls of the second half of an action's look, of the floor-wide states,
// of the markers within an action and of a combination.
#include "battle/kit/recorded_call_line.h"
#include "battle/kit/recording_presentation.h"

namespace orvane::test {

using battle::presentation_command_ptr;

presentation_command_ptr recording_presentation_t::launch(std::int32_t unit)
{
    return record_command(call_line("launch", unit));
}

presentation_command_ptr recording_presentation_t::time_alpha(std::int32_t unit, double alpha, double duration,
                                                              double fade_in, double fade_out)
{
    return record_command(call_line("time_alpha", unit, alpha, duration, fade_in, fade_out));
}

presentation_command_ptr recording_presentation_t::scale(std::int32_t unit, float scale, double seconds)
{
    return record_command(call_line("scale", unit, scale, seconds));
}

presentation_command_ptr recording_presentation_t::recipro(std::int32_t unit, battle::cell_area_t box,
                                                           std::array<float, 2> point, double go, double stay,
                                                           double back)
{
    return record_command(call_line("recipro", unit, box, point, go, stay, back));
}

presentation_command_ptr recording_presentation_t::support(std::int32_t unit, float angle)
{
    return record_command(call_line("support", unit, angle));
}

presentation_command_ptr recording_presentation_t::dark(float level, std::int32_t source)
{
    return record_command(call_line("dark", level, source));
}

presentation_command_ptr recording_presentation_t::set_field_state(battle::field_state_shown state, bool on)
{
    return record_command(call_line("set_field_state", int(state), int(on)));
}

presentation_command_ptr recording_presentation_t::stop_world(std::function<void(std::shared_ptr<void>)> take_handle)
{
    world_stops.push_back(std::move(take_handle));
    return record_command(call_line("stop_world", world_stops.size()));
}

presentation_command_ptr recording_presentation_t::touch_radar(std::vector<std::int32_t> cells)
{
    return record_command(call_line("touch_radar", cells));
}

presentation_command_ptr recording_presentation_t::hide_marker(std::int32_t unit, std::weak_ptr<void> watched)
{
    auto command = record_command(call_line("hide_marker", unit));
    command->watched = std::move(watched);
    return command;
}

presentation_command_ptr recording_presentation_t::refresh_markers(std::vector<std::uint32_t> units)
{
    return record_command(call_line("refresh_markers", std::vector<std::int32_t>(units.begin(), units.end())));
}

presentation_command_ptr recording_presentation_t::dynamic(std::int32_t unit_a, std::int32_t kind_a,
                                                           std::int32_t facing_1, std::int32_t facing_2,
                                                           std::int32_t unit_b, std::int32_t result_kind,
                                                           double duration)
{
    return record_command(call_line("dynamic", unit_a, kind_a, facing_1, facing_2, unit_b, result_kind, duration));
}

presentation_command_ptr recording_presentation_t::combine(std::int32_t unit, std::array<std::int32_t, 2> cell)
{
    return record_command(call_line("combine", unit, cell[0], cell[1]));
}

} // namespace orvane::test
