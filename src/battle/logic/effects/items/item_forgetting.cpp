#include "battle/logic/effects/units/forgetting_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t items_forgotten_text = 136;
// Below this many identified items, the party forgets every item it could.
constexpr std::size_t few_identified = 3;

bool forgettable(const data::item_t& item)
{
    return item.id != 0 && item.row && !item.row->identified_by_default() && !item.is_worn();
}

bool identified_forgettable(const data::item_t& item)
{
    return forgettable(item) && (item.flags & data::item_identified);
}

std::size_t identified_count(const data::item_list_t& items)
{
    return std::size_t(std::ranges::count_if(items.slots, identified_forgettable));
}

void forget(data::item_t& item)
{
    item.set_identified(false);
}

// How many identified items stay: half of them (rounded down) for a negative count.
std::size_t remaining_after(const info::skillinf_t& row, std::size_t identified)
{
    const std::int32_t least = row.param;
    const std::int32_t most = row.values[0];
    const std::int64_t count = least < most ? random_between(least, most) : least;
    const std::int64_t n = std::int64_t(identified);
    if (count < 0)
        return std::size_t(n - (n + 1) / 2);
    return std::size_t(std::max<std::int64_t>(0, n - count));
}

} // namespace

bool forget_item_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || target.current_hp() < 1.0 || (unit.race && unit.race->is_inert()) ||
        !unit::is_player(unit))
        return false;
    data::item_list_t& items = data::item_list_t::change(data::item_list_id::inventory);
    Xorshift::xorshift_t<32>& stream = data::change_dungeon_record().stream(data::stream_t::drop);
    const bool scramble = row->values[1] != 0;
    if (scramble)
        shuffle_forward(stream, std::span(items.slots));

    std::vector<data::item_t*> candidates;
    for (data::item_t& item : items.slots)
        if (identified_forgettable(item))
            candidates.push_back(&item);
    if (candidates.size() < few_identified) {
        for (data::item_t& item : items.slots)
            if (forgettable(item))
                forget(item);
    } else {
        shuffle_forward(stream, std::span(candidates));
        const std::size_t remaining = remaining_after(*row, candidates.size());
        for (data::item_t* item : candidates) {
            forget(*item);
            if (identified_count(items) <= remaining)
                break;
        }
    }

    const bool voiced = subject.row && subject.row->speaks() && (order->flag_word & act::action_t::voice_switch);
    if (!scramble && voiced)
        subject.ids.push_back(voice::chosen_target);
    unit.reset_caches();
    push_show_log<4>(*order, narrow_text(get_bt_text_plain(items_forgotten_text, 0)));
    if (names_target_object(command))
        subject.ids.push_back(voice::chosen_target);
    return true;
}

std::int32_t judge_forget_item(const unit::unit_t& /*user*/, const unit::unit_t& candidate,
                               const info::skillinf_t& /*row*/)
{
    if (candidate.is_inert() || !unit::is_player(candidate))
        return 2;
    return identified_count(data::item_list_t::unpack(data::item_list_id::inventory)) > 0 ? 0 : 2;
}

} // namespace orvane::battle::logic
