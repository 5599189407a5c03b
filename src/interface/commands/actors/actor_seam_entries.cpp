// The battle seam's actor entries, named after their callers, on the facade's own entries.
#include "interface/actors/rows/actor_puppet.h"
#include "interface/commands/presentation/interface.h"

namespace orvane::Interface {

namespace {

// A fade request's two option bytes are its timings' "at once" flags; its fade value the
// priority (-1, the lowest, takes the fader's default length).
fade_timing_t at_once(bool flag)
{
    return flag;
}

} // namespace

// Visibility.

battle::presentation_command_ptr interface_t::hide(std::vector<std::int32_t> units, bool show, bool fade,
                                                   battle::command_chain_ptr link)
{
    const std::weak_ptr<void> watch = link;
    const fade_timing_t first = fade ? fade_timing_t{} : at_once(true);
    return show ? show_actors(std::move(units), watch, first, {}, -1)
                : hide_actors(std::move(units), watch, first, {}, -1);
}

battle::presentation_command_ptr interface_t::hide_actors(std::vector<std::int32_t> units, bool fade,
                                                          battle::command_chain_ptr link)
{
    return hide(std::move(units), false, fade, std::move(link));
}

battle::presentation_command_ptr interface_t::show_actors(std::vector<std::int32_t> units, std::weak_ptr<void> token)
{
    return show_actors(std::move(units), std::move(token), {}, {}, -1);
}

battle::presentation_command_ptr interface_t::show_actors(std::vector<std::int32_t> units,
                                                          battle::fade_request_t request)
{
    return show_actors(std::move(units), std::move(request.watched), at_once(request.option_a),
                       at_once(request.option_b), request.fade);
}

battle::presentation_command_ptr interface_t::hide_actors(std::vector<std::int32_t> units,
                                                          battle::fade_request_t request)
{
    return hide_actors(std::move(units), std::move(request.watched), at_once(request.option_a),
                       at_once(request.option_b), request.fade);
}

battle::presentation_command_ptr interface_t::show(std::int32_t unit, battle::fade_request_t request)
{
    return show(unit, std::move(request.watched), at_once(request.option_a), at_once(request.option_b),
                request.fade);
}

battle::presentation_command_ptr interface_t::hide(std::int32_t unit, battle::fade_request_t request)
{
    return hide(unit, std::move(request.watched), at_once(request.option_a), at_once(request.option_b),
                request.fade);
}

// The two values are the whole time and the fade-in, the third the alpha faded to.
battle::presentation_command_ptr interface_t::alpha(std::int32_t unit, std::array<float, 2> values, float third)
{
    return alpha(unit, third, values[0], values[1], 0.0);
}

battle::presentation_command_ptr interface_t::time_alpha(std::int32_t unit, double target, double duration,
                                                         double fade_in, double fade_out)
{
    return alpha(unit, target, duration, fade_in, fade_out);
}

// Facing and motions.

battle::presentation_command_ptr interface_t::set_direction(std::int32_t unit, std::int32_t direction)
{
    return set_direction(unit, direction, true, true);
}

battle::presentation_command_ptr interface_t::support(std::int32_t unit, float angle)
{
    return support(unit, false, true, angle);
}

battle::presentation_command_ptr interface_t::motion(std::int32_t unit, string_t name, bool hit, double hold)
{
    return timed_motion(unit, std::move(name), hit, hold, nullptr, 0.0);
}

battle::presentation_command_ptr interface_t::damage_motion(std::int32_t unit, double hold)
{
    return timed_motion(unit, anime_name(damage_anime), false, hold, nullptr, 0.0);
}

battle::presentation_command_ptr interface_t::anime(std::int32_t unit, std::int32_t motion, std::weak_ptr<void> token)
{
    return anime(unit, motion, std::move(token), nullptr);
}

battle::presentation_command_ptr interface_t::hold_pose(std::int32_t unit, std::int32_t motion,
                                                        std::weak_ptr<void> pose)
{
    return anime(unit, motion, std::move(pose), nullptr);
}

battle::presentation_command_ptr interface_t::hold_actor(std::int32_t unit, std::weak_ptr<void> token)
{
    return freeze_actor(unit, std::move(token));
}

battle::presentation_command_ptr interface_t::pause_actor(std::int32_t unit, std::shared_ptr<void> token)
{
    return pause_actor(unit, std::move(token), 1);
}

// Footers and markers.

battle::presentation_command_ptr interface_t::unit_footer(std::int32_t unit, string_t name, bool flag, double hp,
                                                          double max_hp)
{
    return footer_ex(unit, std::move(name), hp, max_hp, flag ? 1 : 0);
}

battle::presentation_command_ptr interface_t::footer_hp(std::int32_t unit, double hp, double max_hp)
{
    return footer_hp(unit, hp, max_hp, 0);
}

battle::presentation_command_ptr interface_t::refresh_markers(std::vector<std::uint32_t> units)
{
    return reset_marker(std::move(units));
}

// The orders pass 0 for the mode: the reveal is cleared when the map bit goes. The detection
// byte is what the rules set the detect word to (`set_marker_mask`) and is not read again.
battle::presentation_command_ptr interface_t::update_radar(std::int32_t mode, std::uint8_t /*detection*/)
{
    return update_radar(mode != 0);
}

} // namespace orvane::Interface
