#include "battle/logic/effects/units/curse_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/support/hit_tests.h"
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

enum text_id : std::int32_t {
    cursed_text = 105,
    lifted_text = 106,
    uncursed_text = 107,
    nothing_cursed_text = 188,
    lift_failed_text = 189,
};

constexpr std::int32_t all_equipment = info::unset_int;

std::int32_t kind_id(const unit::unit_t& unit)
{
    return unit.race ? unit.race->id : 0;
}

} // namespace

bool curse_t::lifting_mode() const
{
    return is_set(double(row->reals[0]));
}

bool curse_t::is_hit(unit_state_t& target)
{
    return curse_hit_test(hit_memo, target, *row) == hit_applies;
}

bool curse_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (lifting_mode())
        return lift_one(subject, target);
    if (subject.hit_level < 2 || !is_hit(target))
        return false;
    const std::int32_t owner = kind_id(*target.unit);
    for (data::item_t& item : changed_inventory().slots)
        if (item.is_worn() && item.owner() == owner) {
            if (row->param != 0)
                item.flags |= data::item_cursed;
            else
                item.flags &= ~std::uint32_t(data::item_cursed);
        }
    push_show_log<4>(*order, name_line(row->param != 0 ? cursed_text : uncursed_text, *target.unit));
    if (names_target_object(command))
        subject.ids.push_back(voice::chosen_target);
    return true;
}

bool curse_t::lift_one(act::subject_t& subject, unit_state_t& target)
{
    data::item_list_t& inventory = changed_inventory();
    const std::int32_t owner = kind_id(*actor->unit);
    std::vector<data::item_t*> candidates;
    for (data::item_t& item : inventory.slots)
        if (item.is_worn_cursed() && item.owner() == owner)
            candidates.push_back(&item);
    if (candidates.empty())
        for (data::item_t& item : inventory.slots)
            if (item.is_worn_cursed())
                candidates.push_back(&item);
    if (candidates.empty()) {
        push_show_log<4>(*order, narrow_text(get_bt_text_plain(nothing_cursed_text, 0)));
        return false;
    }
    Xorshift::xorshift_t<32>& stream = data::change_dungeon_record().stream(data::stream_t::turn);
    data::item_t& chosen = *candidates[uniform_below(stream, std::uint32_t(candidates.size()))];
    if (subject.hit_level < 2 || !is_hit(target)) {
        push_show_log<4>(*order, item_line(lift_failed_text, chosen.name_with_count()));
        return false;
    }
    chosen.flags &= ~std::uint32_t(data::item_cursed);
    push_show_log<4>(*order, item_line(lifted_text, chosen.short_name()));
    if (names_target_object(command))
        subject.ids.push_back(voice::chosen_target);
    return true;
}

bool decurse_t::global_before_compute(unit_states_t& /*targets*/)
{
    data::item_list_t& inventory = changed_inventory();
    const std::int32_t owner = kind_id(*actor->unit);
    const std::int32_t kind = row->param;
    for (data::item_t& item : inventory.slots) {
        if (!item.is_worn() || item.owner() != owner)
            continue;
        if (kind == all_equipment) {
            item.flags &= ~std::uint32_t(data::item_cursed);
        } else if (item.is_worn_cursed() && item.kind() == kind) {
            item.flags &= ~std::uint32_t(data::item_cursed);
            push_show_log<4>(*order, item_line(lifted_text, item.short_name()));
        }
    }
    if (kind == all_equipment)
        push_show_log<4>(*order, name_line(uncursed_text, *actor->unit));
    return true;
}

std::int32_t judge_curse(const unit::unit_t& /*user*/, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    if (!(candidate.side_flags & unit::side_player))
        return candidate.side_flags & unit::side_companion ? 2 : 0;
    if (row.param == 0)
        return 0;
    const std::int32_t owner = kind_id(candidate);
    const auto& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    return std::ranges::any_of(slots, [&](const data::item_t& item) {
        return item.is_worn() && item.owner() == owner && !(item.flags & data::item_cursed);
    }) ? 0 : 2;
}

} // namespace orvane::battle::logic
