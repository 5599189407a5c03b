#pragma once
// The one way the rules add a piece to the action order of the acting unit: each appender makes
// one suborder, puts it at the end of the action's suborder list (call order is kept) and
// answers it, so the caller may go on filling it.
#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/act/suborders/timed_suborders.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// Appends the suborder the list takes over; a failure to grow the list destroys it.
template <typename Suborder>
Suborder& append_suborder(act::action_t& action, std::unique_ptr<Suborder> suborder)
{
    Suborder& added = *suborder;
    action.suborders.push_back(std::move(suborder));
    return added;
}

// A battle-log line at mark N (1 and 3-8). The first form takes the caller's reference over and leaves its
// string empty; the second (marks 3, 4 and 8) shares it.
template <std::int32_t N>
    requires(N == 1 || (N >= 3 && N <= 8))
act::show_log_t<N>& push_show_log(act::action_t& action, string_t&& message)
{
    return append_suborder(action, std::make_unique<act::show_log_t<N>>(std::move(message)));
}

template <std::int32_t N>
    requires(N == 3 || N == 4 || N == 8)
act::show_log_t<N>& push_show_log(act::action_t& action, const string_t& message)
{
    return append_suborder(action, std::make_unique<act::show_log_t<N>>(message));
}

// The announcement of the action: a line at once, the message taken over.
act::show_log_t<0>& push_announcement(act::action_t& action, string_t&& message);

// A floor object's presentation holder released at mark N; the holder is taken over. The made
// one is for the resolver, which appends it itself.
template <std::int32_t N>
    requires(N == 2 || N == 3)
std::unique_ptr<act::discard_object_t<N>> make_discard_object(std::shared_ptr<void>&& object)
{
    return std::make_unique<act::discard_object_t<N>>(std::move(object));
}

template <std::int32_t N>
    requires(N == 3 || N == 4 || N == 6 || N == 7)
act::discard_object_t<N>& push_discard_object(act::action_t& action, std::shared_ptr<void>&& object)
{
    return append_suborder(action, std::make_unique<act::discard_object_t<N>>(std::move(object)));
}

act::change_aura_so& make_change_aura_so(act::action_t& action, std::int32_t serial, aura_t aura, std::uint8_t flag);
// Actors faded in at mark 3 while their watched objects live; the entries are taken over.
act::shows_so<3>& make_show_hide_so(act::action_t& action, std::vector<act::show_hide_so::entry_t>&& entries,
                                    std::uint8_t option_a, std::uint8_t option_b, std::int32_t fade);
// Radar cells (grid numbers) touched; the list is taken over.
act::touch_ladar_so& push_touch_ladar(act::action_t& action, std::vector<std::int32_t>&& cells);
// The unit's conditions and auras (both lists taken over), with flag B clear.
act::actor_condition_so& push_actor_condition_so(act::action_t& action, std::int32_t serial, std::uint8_t flag_a,
                                                 std::vector<std::int32_t>&& condition_ids,
                                                 std::vector<aura_t>&& auras);
// Sets the marker visibility bits and refreshes the radar; the detection flag is bit 0 of the
// second byte of the caller's flag pair.
act::update_marker_t& push_update_marker(act::action_t& action, std::int32_t visibility, std::uint8_t second_flags);
// Removes the actor at once.
act::erase_actor_t& push_erase_actor(act::action_t& action, std::int32_t serial);
// Removes the actors plainly; the list is taken over.
act::erase_actors_t& push_erase_actors(act::action_t& action, std::vector<std::int32_t>&& serials);
// Removes one actor after releasing a shared object.
act::erase_actors_t& push_erase_with_release(act::action_t& action, std::int32_t serial,
                                             std::shared_ptr<void> released_first, std::uint8_t late);
act::shake_so& push_shake_so(act::action_t& action, double amplitude, double duration, bool late, double lead);
act::show_hp_t& push_show_hp(act::action_t& action, std::uint32_t flags, std::int32_t serial, double hp,
                             double maximum, std::int32_t pinch, std::uint8_t immediate);
// The unit's level, hit points within the maximum, maximum and pinch as they are now.
act::show_levelup_t& push_show_levelup(act::action_t& action, const unit::unit_t& unit, std::int32_t result,
                                       std::uint8_t sound);

} // namespace orvane::battle::logic
