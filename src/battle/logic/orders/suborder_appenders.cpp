#include "battle/logic/orders/suborder_appenders.h"

#include "battle/act/playback/views.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

act::show_log_t<0>& push_announcement(act::action_t& action, string_t&& message)
{
    return append_suborder(action, std::make_unique<act::show_log_t<0>>(std::move(message)));
}

act::change_aura_so& make_change_aura_so(act::action_t& action, std::int32_t serial, aura_t aura, std::uint8_t flag)
{
    return append_suborder(action, std::make_unique<act::change_aura_so>(serial, aura, flag));
}

act::shows_so<3>& make_show_hide_so(act::action_t& action, std::vector<act::show_hide_so::entry_t>&& entries,
                                    std::uint8_t option_a, std::uint8_t option_b, std::int32_t fade)
{
    return append_suborder(action, std::make_unique<act::shows_so<3>>(std::move(entries), option_a, option_b, fade));
}

act::touch_ladar_so& push_touch_ladar(act::action_t& action, std::vector<std::int32_t>&& cells)
{
    return append_suborder(action, std::make_unique<act::touch_ladar_so>(std::move(cells)));
}

act::actor_condition_so& push_actor_condition_so(act::action_t& action, std::int32_t serial, std::uint8_t flag_a,
                                                 std::vector<std::int32_t>&& condition_ids,
                                                 std::vector<aura_t>&& auras)
{
    return append_suborder(action, std::make_unique<act::actor_condition_so>(serial, std::move(condition_ids),
                                                                             std::move(auras), flag_a, 0));
}

act::update_marker_t& push_update_marker(act::action_t& action, std::int32_t visibility, std::uint8_t second_flags)
{
    return append_suborder(action, std::make_unique<act::update_marker_t>(1, visibility, second_flags & 1));
}

act::erase_actor_t& push_erase_actor(act::action_t& action, std::int32_t serial)
{
    return append_suborder(action, std::make_unique<act::erase_actor_t>(serial, 0.0, 0));
}

act::erase_actors_t& push_erase_actors(act::action_t& action, std::vector<std::int32_t>&& serials)
{
    return append_suborder(action, std::make_unique<act::erase_actors_t>(std::move(serials), nullptr, 0, 0));
}

act::erase_actors_t& push_erase_with_release(act::action_t& action, std::int32_t serial,
                                             std::shared_ptr<void> released_first, std::uint8_t late)
{
    return append_suborder(action, std::make_unique<act::erase_actors_t>(serial, std::move(released_first), late, 0));
}

act::shake_so& push_shake_so(act::action_t& action, double amplitude, double duration, bool late, double lead)
{
    return append_suborder(action, std::make_unique<act::shake_so>(amplitude, duration, late, lead));
}

act::show_hp_t& push_show_hp(act::action_t& action, std::uint32_t flags, std::int32_t serial, double hp,
                             double maximum, std::int32_t pinch, std::uint8_t immediate)
{
    return append_suborder(action, std::make_unique<act::show_hp_t>(flags, serial, hp, maximum, pinch, immediate));
}

act::show_levelup_t& push_show_levelup(act::action_t& action, const unit::unit_t& unit, std::int32_t result,
                                       std::uint8_t sound)
{
    return append_suborder(action, std::make_unique<act::show_levelup_t>(
                                       unit.side_flags, unit.unit_id, act::area_of(unit.area), unit.level(),
                                       unit.effective_hp(), unit.get_max_hp(), unit.pinch_flag(), result, sound));
}

} // namespace orvane::battle::logic
