#include "battle/act/action/hide_dead.h"

#include "battle/act/playback/order_playback.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

namespace orvane::battle::act {

namespace {

constexpr std::int32_t death_motion = 5;
constexpr std::int32_t leaves_without_motion = 3; // the removal mode that shows no dead motion
constexpr std::int32_t removal_effect = 31;
constexpr double dead_motion_margin = 0.5;

bool is_kill(std::int32_t removal_mode)
{
    return removal_mode <= 0;
}

// A kill answers the unit's result flag; of the other ways off the field, modes 1 and 4 count
// as the party's success.
bool script_result(const dead_unit_t& dead)
{
    return is_kill(dead.removal_mode) ? dead.result_flag : dead.removal_mode == 1 || dead.removal_mode == 4;
}

} // namespace

dead_waits_t dead_waits(const info::unitinf_t* row)
{
    if (!row)
        return {};
    return {(row->place_flags & 0x04) != 0, (row->flags69 & 0x20) != 0};
}

dead_waits_t dead_waits_of_kind(std::int32_t kind)
{
    return dead_waits(info::find_unitinf(kind));
}

void start_dead_motion(presentation_t& presentation, const command_chain_ptr& node, std::int32_t unit,
                       const std::shared_ptr<void>& token)
{
    node->push(presentation.anime(unit, death_motion, token))->push(presentation.attach_to_actor(unit, token));
}

command_chain_ptr fade_dead(presentation_t& presentation, const command_chain_ptr& node, std::int32_t unit,
                            bool at_once, std::shared_ptr<void> token)
{
    return node->push(presentation.dead(unit, at_once))->push(presentation.release(std::move(token)));
}

command_chain_ptr wait_dead_motion(presentation_t& presentation, const command_chain_ptr& node, std::int32_t unit,
                                   bool short_wait)
{
    const double length = presentation.motion_length(unit, "DEAD");
    return node->push(presentation.wait(short_wait ? length : length + dead_motion_margin));
}

command_chain_ptr hide_dead(presentation_t& presentation, command_chain_ptr prev, const dead_unit_t& dead)
{
    command_chain_ptr tail = std::move(prev);
    if (!dead.skip) {
        if (dead.removal_mode != leaves_without_motion)
            start_dead_motion(presentation, tail, dead.unit, dead.token);
        if (!dead.ally) {
            const set_battle_result_vars_t vars{dead.kind, std::uint8_t(script_result(dead))};
            tail = tail->push(presentation.post_callbacks(is_kill(dead.removal_mode) ? "kill" : "seize", vars));
            tail = tail->push(presentation.wait_adv());
        }
        if (dead.waits.dead_motion_wait)
            tail = wait_dead_motion(presentation, tail, dead.unit, dead.waits.short_dead_wait);
    }
    if (dead.removal_mode == 4 || dead.removal_mode == 5)
        tail->push(presentation.play_unit_effects_default(removal_effect, dead.area, dead.unit, dead.area));
    return fade_dead(presentation, tail, dead.unit, dead.skip, dead.token);
}

} // namespace orvane::battle::act
