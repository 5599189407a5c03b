// The player's condition tick, which is also the floor's turn: counters, temporary traps and
// timed floor marks.
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"

namespace orvane::battle::unit {

namespace {

constexpr std::size_t turn_variable = 32;

void count_down_temporary_traps(lower_map_t& lowers, advance_conditions_result_ex& result)
{
    lowers.take_if([&result](lower_t& lower) {
        auto* trap = dynamic_cast<ltrap_t*>(&lower);
        if (!trap || trap->remaining == unlimited_uses)
            return false;
        auto shared = std::static_pointer_cast<lower_t>(trap->shared_from_this());
        if (--trap->remaining > 0) {
            result.counting_traps.push_back(std::move(shared));
            return false;
        }
        result.traps_removed = true;
        result.removed_traps.push_back(std::move(shared));
        return true;
    });
}

// A mark whose turns fall below 0 ends; the flags of every mark are taken before the first goes.
void count_down_timed_marks(world_state_t& world, advance_conditions_result_ex& result)
{
    bool erased = false;
    for (auto it = world.conditions.begin(); it != world.conditions.end();) {
        it->key = std::int32_t(std::uint32_t(it->key) - 1);
        if (it->key >= 0) {
            ++it;
            continue;
        }
        if (!result.marks_expired) {
            result.marks_expired = true;
            for (const world_state_t::condition_t& mark : world.conditions)
                result.expired_flags |= std::int32_t(mark.flags);
        }
        it = world.conditions.erase(it);
        erased = true;
    }
    if (erased)
        world.merge_flag_words();
}

} // namespace

std::unique_ptr<advance_conditions_result_t> player_unit_t::advance_conditions()
{
    auto result = std::make_unique<advance_conditions_result_ex>();
    tick_conditions(*result);
    result->expired_flags = 0;

    ++system->ex_turns;
    if (system->world.stw)
        ++system->tw_turns;
    data::set_variable(turn_variable, std::int32_t(std::uint32_t(data::get_variable(turn_variable)) + 1));
    if (const data::dungeon_record_t& run = data::dungeon_record(); !run.turn_set.empty() || run.turn_flag) {
        data::dungeon_record_t& changed = data::change_dungeon_record();
        changed.turn_set.clear();
        changed.turn_flag = false;
    }
    logic::pc_t& steering = pc();
    steering.alternate_turn = state_of_kind27() != 0 && !steering.alternate_turn;

    if (!system->world.stw)
        count_down_temporary_traps(system->lowers, *result);
    count_down_timed_marks(system->world, *result);
    return result;
}

} // namespace orvane::battle::unit
