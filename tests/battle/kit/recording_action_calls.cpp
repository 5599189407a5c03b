// The recording of the calls an action's presentation makes.
#include "battle/kit/recorded_call_line.h"
#include "battle/kit/recording_presentation.h"

namespace orvane::test {

namespace {

std::string quoted(const string_t& text)
{
    return '"' + std::string(text.view()) + '"';
}

} // namespace

battle::presentation_command_ptr recording_presentation_t::sync_sequences(battle::command_chain_ptr after)
{
    auto command = record_command(call_line("sync_sequences", command_name(after)));
    command->in_playback = true;
    return command;
}

battle::presentation_command_ptr recording_presentation_t::focus_camera_sphere(std::int32_t unit,
                                                                               std::array<float, 2> centre,
                                                                               float radius)
{
    return record_command(call_line("focus_camera_sphere", unit, centre, radius));
}

std::array<float, 2> recording_presentation_t::actor_size(std::int32_t unit) const
{
    const auto found = actor_sizes.find(unit);
    return found == actor_sizes.end() ? std::array<float, 2>{1.0f, 1.0f} : found->second;
}

std::optional<battle::motion_values_t> recording_presentation_t::actor_motion_values(std::int32_t unit,
                                                                                    const char* motion) const
{
    if (!actors.count(unit))
        return std::nullopt;
    const auto found = actor_motions.find(motion);
    return found == actor_motions.end() ? battle::motion_values_t{} : found->second;
}

battle::motion_values_t recording_presentation_t::kind_motion_values(std::int32_t puppet_kind,
                                                                     const char* motion) const
{
    const auto found = kind_motions.find({puppet_kind, motion});
    return found == kind_motions.end() ? battle::motion_values_t{} : found->second;
}

battle::presentation_command_ptr recording_presentation_t::motion(std::int32_t unit, string_t name, bool hit,
                                                                  double hold)
{
    return record_command(call_line("motion", unit, quoted(name), int(hit), hold));
}

battle::presentation_command_ptr recording_presentation_t::sound(string_t name, float volume)
{
    return record_command(call_line("sound", quoted(name), volume));
}

battle::presentation_command_ptr recording_presentation_t::range_volume(std::int32_t parameter,
                                                                        battle::cell_area_t area,
                                                                        std::vector<std::int32_t> cells)
{
    return record_command(call_line("range_volume", parameter, area, cells));
}

battle::presentation_command_ptr recording_presentation_t::kind_voice(std::int32_t kind, std::int32_t voice,
                                                                      battle::voice_params_t params)
{
    return record_command(call_line("kind_voice", kind, voice, params));
}

battle::presentation_command_ptr recording_presentation_t::speak_voices(std::vector<sound::voice_t> voices,
                                                                        battle::voice_params_t params)
{
    return record_command(call_line("speak_voices", voices, params));
}

battle::presentation_command_ptr recording_presentation_t::attach_to_actor(std::int32_t unit,
                                                                           std::shared_ptr<void> object)
{
    auto command = record_command(call_line("attach_to_actor", unit));
    command->held = std::move(object);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::unit_wait(std::int32_t unit, std::shared_ptr<void> token)
{
    auto command = record_command(call_line("unit_wait", unit));
    command->held = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::odd(std::shared_ptr<void> token)
{
    auto command = record_command("odd");
    command->held = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::shared_node()
{
    return record_command("shared_node");
}

battle::presentation_command_ptr recording_presentation_t::clear_hud_indicator(std::int32_t index)
{
    return record_command(call_line("clear_hud_indicator", index));
}

void recording_presentation_t::add_to_stopper(const battle::presentation_command_ptr& stopper,
                                              const battle::command_chain_ptr& node)
{
    calls_.push_back(command_name(stopper) + " stops for " + command_name(node));
}

} // namespace orvane::test
