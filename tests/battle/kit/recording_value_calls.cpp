// The recording of the calls of timed suborders and of the unit value displays.
#include "battle/kit/recorded_call_line.h"
#include "battle/kit/recording_presentation.h"

namespace orvane::test {

namespace {

std::string fade_line(const char* name, const std::vector<std::int32_t>& units,
                      const battle::fade_request_t& request)
{
    return call_line(name, units, int(request.option_a), int(request.option_b), request.fade);
}

std::string cell_line(const std::array<std::int32_t, 2>& cell)
{
    return '(' + std::to_string(cell[0]) + ',' + std::to_string(cell[1]) + ')';
}

} // namespace

battle::presentation_command_ptr recording_presentation_t::show_actors(std::vector<std::int32_t> units,
                                                                       battle::fade_request_t request)
{
    auto command = record_command(fade_line("show_actors", units, request));
    command->watched = std::move(request.watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::hide_actors(std::vector<std::int32_t> units,
                                                                       battle::fade_request_t request)
{
    auto command = record_command(fade_line("hide_actors", units, request));
    command->watched = std::move(request.watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::hide(std::int32_t unit, battle::fade_request_t request)
{
    auto command = record_command(fade_line("hide", {unit}, request));
    command->watched = std::move(request.watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::show(std::int32_t unit, battle::fade_request_t request)
{
    auto command = record_command(fade_line("show", {unit}, request));
    command->watched = std::move(request.watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::release_all(std::vector<std::shared_ptr<void>> held)
{
    auto command = record_command(call_line("release_all", held.size()));
    command->held = std::make_shared<std::vector<std::shared_ptr<void>>>(std::move(held));
    return command;
}

battle::presentation_command_ptr recording_presentation_t::scope(std::int32_t value, std::weak_ptr<void> token,
                                                                 bool flag)
{
    auto command = record_command(call_line("scope", value, int(flag)));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::marker_blind(bool blind)
{
    return record_command(call_line("marker_blind", int(blind)));
}

battle::presentation_command_ptr recording_presentation_t::shake(float amplitude, double seconds)
{
    return record_command(call_line("shake", amplitude, seconds));
}

battle::presentation_command_ptr recording_presentation_t::pop_number_at(battle::cell_area_t area, std::int32_t unit,
                                                                         std::int32_t value, bool zero_is_damage)
{
    return record_command(call_line("pop_number_at", area, unit, value, int(zero_is_damage)));
}

battle::presentation_command_ptr recording_presentation_t::pop_word_se_at(battle::cell_area_t area, std::int32_t unit,
                                                                          bool with_sound)
{
    return record_command(call_line("pop_word_se_at", area, unit, int(with_sound)));
}

battle::presentation_command_ptr recording_presentation_t::flash_unit(std::int32_t row_id, std::int32_t unit)
{
    return record_command(call_line("flash_unit", row_id, unit));
}

battle::presentation_command_ptr recording_presentation_t::footer_hp(std::int32_t unit, double hp, double max_hp,
                                                                     std::int32_t pinch)
{
    return record_command(call_line("footer_hp", unit, hp, max_hp, pinch));
}

battle::presentation_command_ptr recording_presentation_t::set_pc_tp(std::int32_t unit, std::int32_t satiety,
                                                                     std::int32_t satiety_max, bool restart)
{
    return record_command(call_line("set_pc_tp", unit, satiety, satiety_max, int(restart)));
}

battle::presentation_command_ptr recording_presentation_t::modify_actor(std::int32_t unit, battle::actor_look_t look)
{
    return record_command(call_line("modify_actor", unit, look.kind, look.scale, int(look.flag), look.marker));
}

battle::presentation_command_ptr recording_presentation_t::focus_camera_on_unit(std::int32_t unit,
                                                                                std::array<std::int32_t, 2> cell,
                                                                                float height)
{
    return record_command(call_line("focus_camera_on_unit", unit) + ' ' + cell_line(cell) + call_line("", height));
}

} // namespace orvane::test
