#include "battle/act/action/reactions.h"

#include "battle/act/action/action.h"
#include "battle/act/action/pop_amount.h"
#include "battle/act/playback/timeline.h"
#include "battle/stratum/grid_directions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle::act {

namespace {

constexpr double recovery_delay = 0.4;
constexpr double after_reaction = 0.4;
constexpr double one_frame = 1.0 / 60.0;
constexpr double own_crash_delay = 0.05;
constexpr std::int32_t miss_voice = 14;

// How much earlier than the hit the reaction shows, by the skill's row.
double reaction_lead(const action_t& action, const timing_t& timing)
{
    const double span = timing.mark(hit_mark) - timing.mark(motion_begin_mark);
    if (action.own_row.flag(83, 5))
        return span;
    if (action.own_row.flag(83, 6))
        return span * 0.5;
    if (action.own_row.flag(83, 7))
        return span * 0.25;
    return 0.0;
}

// A blocked unit (its box unchanged) shows one cell back against the push.
cell_area_t crash_position(const crash_t& record)
{
    if (record.second_area != record.first_area)
        return record.second_area;
    const stratum::cell_pos step = stratum::direction_vector(record.direction);
    const cell_area_t& box = record.second_area;
    return {box[0] - step.x, box[1] - step.y, box[2] - step.x, box[3] - step.y};
}

double crash_time(const crash_t& record)
{
    const std::shared_ptr<pileup_t> pileup = record.pileup.lock();
    return pileup ? pileup->time : 0.0;
}

float miss_height(std::int32_t direction)
{
    constexpr float heights[8] = {5.0f, 4.0f, 3.0f, 2.0f, 1.0f, 2.0f, 3.0f, 4.0f};
    return direction >= 0 && direction < 8 ? heights[direction] : 3.0f;
}

bool present(const party_change_t::slot_t& slot)
{
    return !std::isnan(slot.from);
}

} // namespace

command_chain_ptr show_hp_change(presentation_t& presentation, const command_chain_ptr& tail, std::int32_t serial,
                                 std::uint32_t flags, const cell_area_t& first, const cell_area_t& second,
                                 const hp_values_t* record, bool damage_style, double recovery)
{
    command_chain_ptr current = tail;
    if (record) {
        if (is_player_flags(flags))
            current->push(presentation.set_pc_hp(record->after, record->maximum));
        else if (flags & 0x02)
            current->push(presentation.set_valet_hp(serial, record->after, record->maximum));
        current->push(presentation.footer_hp(serial, record->after, record->maximum, record->pinch));
        double amount = double(pop_amount(*record));
        if (recovery > 0.0) {
            amount -= recovery;
            if (std::abs(amount) < 0.5)
                amount = std::numeric_limits<double>::quiet_NaN();
        }
        if (!std::isnan(amount))
            current = current->push(presentation.pop_number_between(first, second, serial, amount, damage_style));
    }
    if (recovery > 0.0)
        current->push(presentation.wait(recovery_delay))
            ->push(presentation.pop_number_between(first, second, serial, recovery, false));
    return current;
}

bool unit_t::play_reaction(presentation_t& presentation, timeline_t& timeline, timing_t& timing, action_t& action)
{
    const double lead = reaction_lead(action, timing);
    command_chain_ptr node = wait_at(timeline.scene, timing.mark(hit_mark) - lead);
    return show_reaction(presentation, node, action, lead);
}

bool unit_t::show_reaction(presentation_t& presentation, command_chain_ptr& tail, action_t& action, double /*lead*/)
{
    if (!hp && !(recovery > 0.0))
        return false;
    const pre_unit_t& boxes = action.preset ? static_cast<const pre_unit_t&>(action.user) : *this;
    const cell_area_t& box = action.own_row.flag(81, 0) ? boxes.first_area : boxes.second_area;
    const command_chain_ptr end = show_hp_change(presentation, tail, serial, flags, box, box, hp.get(),
                                                 action.own_row.is_hostile(), recovery);
    tail = end->push(presentation.wait(after_reaction));
    return true;
}

bool subject_t::show_reaction(presentation_t& presentation, command_chain_ptr& tail, action_t& action, double lead)
{
    const auto show_crash = [&](const crash_t& record, const cell_area_t& position, double time) {
        if (record.serial == serial)
            time = std::max(one_frame, time + own_crash_delay);
        const command_chain_ptr start = time > 0.0 ? tail->push(presentation.wait(time)) : tail;
        show_hp_change(presentation, start, record.serial, record.flags, record.second_area, position, &record, true,
                       0.0);
    };
    if (link)
        show_crash(*link, crash_position(*link), crash_time(*link) + lead);
    for (const pileup_t* pileup = chain.get(); pileup; pileup = pileup->chain.get()) {
        if (pileup->link)
            show_crash(*pileup->link, crash_position(*pileup->link), crash_time(*pileup->link) + lead);
        if (pileup->second_crash)
            show_crash(*pileup->second_crash, pileup->second_crash->first_area,
                       crash_time(*pileup->second_crash) + lead);
    }
    return unit_t::show_reaction(presentation, tail, action, lead);
}

bool subject_t::play_reaction(presentation_t& presentation, timeline_t& timeline, timing_t& timing,
                              action_t& action)
{
    const double lead = reaction_lead(action, timing);
    command_chain_ptr node = wait_at(timeline.scene, timing.mark(hit_mark) - lead);
    const bool quiet = hit_level <= 1;
    const bool shown = show_reaction(presentation, node, action, lead);
    bool miss = quiet && !shown;
    if (change) {
        const bool player = is_player_flags(flags);
        const auto& [sp, satiety, deviltry] = change->slots;
        if (present(sp)) {
            if (player)
                node->push(presentation.set_pc_mp(std::int32_t(sp.to), std::int32_t(sp.max), miss));
            miss = false;
        }
        if (present(satiety)) {
            if (player)
                node->push(presentation.set_pc_tp(serial, std::int32_t(satiety.to), std::int32_t(satiety.max), false));
            miss = false;
        }
        if (present(deviltry)) {
            if (player)
                node->push(presentation.set_dp_gauge(std::int32_t(deviltry.to)));
            return true;
        }
    }
    if (!miss)
        return true;
    if (!silent)
        node->push(presentation.pop_word_at(second_area, serial, miss_height(direction)));
    const bool opposite_sides = ((action.user.flags & 0xFF) == 0) != ((flags & 0xFF) == 0);
    const bool voiced = silent ? action.always_react != 0 : opposite_sides || action.always_react != 0;
    if (!voiced || mute)
        return false;
    const sound::voice_t voice{voice_owner != 0 ? voice_owner : race, 0, miss_voice};
    wait_at(timeline.scene, timing.mark(first_strike_mark))->push(presentation.speak_voices({voice}, {}));
    return false;
}

} // namespace orvane::battle::act
