#include "battle/logic/effects/items/item_change_actions.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/logic/actions/weighted_picks.h"
#include "battle/logic/commands/action_flags.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/items/item_visitors.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/text/text_message.h"
#include "battle/turn/moves/item_seen.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/unit.h"
#include "data/items/item_appends.h"
#include "data/items/item_list.h"
#include "data/record/record_caches.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"
#include "data/tables/tables.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace orvane::battle::logic {

namespace {

enum text_id : std::int32_t {
    appended_changed_text = 134,
    cursed_by_append_text = 104,
    flagged_by_append_text = 133,
    refined_text = 132,
    sweets_text = 305,
    sweets_from_text = 306,
    burnt_text = 110,
};

constexpr std::uint8_t sweets_group = 0x02; // unit row byte 74
constexpr std::int32_t weapon_kind = 7;

bool is_known(const data::item_t& item)
{
    return (item.flags & data::item_identified) ||
           (!(item.flags & data::item_identification_bits) && item.row && item.row->identified_by_default());
}

bool worn_by(const data::item_t& item, const unit::unit_t& unit)
{
    return item.is_worn() && unit.race && item.owner() == unit.race->id;
}

std::vector<const info::unitinf_t*> sweets_rows()
{
    std::vector<const info::unitinf_t*> rows;
    for (const info::unitinf_t& row : info::unit_table().rows())
        if (row.flags74 & sweets_group)
            rows.push_back(&row);
    return rows;
}

void note_identified(identified_items_t* identified, const info::unitinf_t* row, std::int32_t id)
{
    if (!identified || !mark_item_seen(id))
        return;
    auto item = std::make_shared<data::item_t>(row);
    item->id = id;
    identified->insert(std::move(item));
}

string_t two_item_line(std::int32_t text, const std::u16string& first, const std::u16string& second)
{
    text_message_t message = get_bt_text_plain(text, 0);
    make_text_tag(message, tag_item, first, nullptr);
    make_text_tag(message, tag_item, second, nullptr);
    return narrow_text(message);
}

// The burnable stacks of a list, by id, each entry weighted by its count.
template <class Items>
item_stacks_t burnable_stacks(const Items& items)
{
    item_stacks_t stacks;
    const item_test_t collect = collect_item_stacks(stacks);
    for (const data::item_t& item : items)
        collect(item);
    return stacks;
}

// One entry drawn over every stack, in id order.
const data::item_t* draw_burnt(Xorshift::xorshift_t<32>& burns, const item_stacks_t& stacks)
{
    std::vector<weighted_entry_t<const data::item_t*>> entries;
    double total = 0.0;
    for (const auto& [id, stack] : stacks) {
        total += double(stack.total);
        for (const auto& [weight, item] : stack.items)
            entries.push_back({weight, item});
    }
    const data::item_t* const* drawn = pick_weighted<const data::item_t*>(burns, entries, total);
    return drawn ? *drawn : nullptr;
}

} // namespace

bool sweets_t::global_before_compute(unit_states_t& /*targets*/)
{
    const std::shared_ptr<data::item_t> chosen = command->item_copy ? command->item_copy : command->item.lock();
    const std::int32_t id = chosen ? chosen->id : 0;
    if (id == 0)
        return false;
    data::item_list_t& list = changed_inventory();
    const std::int32_t index = command->inventory_index();
    data::item_t* entry = nullptr;
    if (index >= 0 && std::size_t(index) < list.size() && list.slots[std::size_t(index)].id == id)
        entry = &list.slots[std::size_t(index)];
    const auto with_id = [&](auto&& also) {
        const auto found = std::ranges::find_if(list.slots, [&](const data::item_t& slot) { return slot.id == id && also(slot); });
        return found != list.slots.end() ? &*found : nullptr;
    };
    if (!entry)
        entry = with_id(is_known);
    if (!entry)
        entry = with_id([](const data::item_t&) { return true; });
    const std::vector<const info::unitinf_t*> group = sweets_rows();
    if (!entry || group.empty())
        return false;
    Xorshift::xorshift_t<32>& stream = data::change_dungeon_record().stream(data::stream_t::sweets);
    const info::unitinf_t* turned = group[stream.next() % group.size()];

    const info::unitinf_t* old_row = entry->row;
    if (entry->id != 0) {
        entry->set_identified(true);
        note_identified(identified_items, old_row, entry->id);
    }
    if (turned->id != 0)
        note_identified(identified_items, turned, turned->id);
    entry->row = turned;
    entry->id = turned->id;
    if (old_row) {
        text_message_t message = get_bt_text_plain(sweets_from_text, 0);
        id_tag(message, std::uint32_t(old_row->id));
        make_text_tag(message, tag_item, entry->name_with_count(), nullptr);
        push_show_log<4>(*order, narrow_text(message));
    } else {
        push_show_log<4>(*order, item_line(sweets_text, entry->name_with_count()));
    }
    return true;
}

bool refine_t::global_before_compute(unit_states_t& /*targets*/)
{
    const unit::unit_t& user = *actor->unit;
    const std::int32_t object_kind = row->values[0];
    const auto& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    const auto found = std::ranges::find_if(slots, [&](const data::item_t& slot) {
        return slot.row && slot.row->kind == object_kind && worn_by(slot, user);
    });
    if (found == slots.end())
        return false;
    data::item_t& entry = changed_inventory().slots[std::size_t(found - slots.begin())];
    const data::item_t before = entry;
    const std::int64_t raised = std::int64_t(before.level) + (is_set(row->param) ? row->param : 0);
    entry.level = std::int32_t(std::min<std::int64_t>(raised, config::refine_cap.read()));
    if (entry.level != before.level)
        data::invalidate_player_caches();
    if (entry.level > before.level) {
        text_message_t message = get_bt_text_plain(refined_text, 0);
        make_text_tag(message, tag_item, before.name_with_count(), nullptr);
        number_tag(message, entry.level - before.level);
        push_show_log<4>(*order, narrow_text(message));
    }
    return true;
}

bool append_t::global_before_compute(unit_states_t& /*targets*/)
{
    if (row->values[0] == 0)
        return true;
    const std::int32_t append = row->param;
    for (data::item_t& entry : changed_inventory().slots) {
        if (!entry.row || entry.row->kind != weapon_kind || !worn_by(entry, *actor->unit))
            continue;
        const data::item_t before = entry;
        if (!data::make_item_appends(entry, append))
            continue;
        data::invalidate_player_caches();
        if (append == data::curse_append)
            push_show_log<4>(*order, item_line(cursed_by_append_text, before.name_with_count()));
        else if (append == data::second_flag_append)
            push_show_log<4>(*order, item_line(flagged_by_append_text, before.name_with_count()));
        else
            push_show_log<4>(*order, two_item_line(appended_changed_text, before.name_with_count(),
                                                   entry.name_with_count()));
    }
    return true;
}

bool cremation_t::global_before_compute(unit_states_t& targets)
{
    unit::unit_t* player_source = nullptr;
    std::vector<unit::enemy_unit_t*> foe_sources;
    if (burns_targets()) {
        for (const std::unique_ptr<unit_state_t>& target : targets) {
            unit::unit_t& unit = *target->unit;
            if (unit::is_player(unit))
                player_source = &unit;
            else if (auto* foe = dynamic_cast<unit::enemy_unit_t*>(&unit); foe && !foe->state().carried.empty())
                foe_sources.push_back(foe);
        }
    } else if (unit::is_player(*actor->unit)) {
        player_source = actor->unit.get();
    } else {
        return true;
    }
    Xorshift::xorshift_t<32>& stored = data::change_dungeon_record().stream(data::stream_t::burn);
    Xorshift::xorshift_t<32> burns = stored;
    stored.next();
    std::map<std::int32_t, std::int32_t> burnt;

    if (player_source) {
        const std::int32_t in_use = actor->unit.get() == player_source && uses_item(*command) ? command->id : 0;
        for (std::int32_t n = burn_count(burns); n > 0; --n) {
            data::item_list_t& list = changed_inventory();
            item_stacks_t stacks = burnable_stacks(list.slots);
            // The last piece of what the player is using stays.
            if (const auto used = stacks.find(in_use); used != stacks.end() && used->second.total < 2)
                stacks.erase(used);
            const data::item_t* drawn = draw_burnt(burns, stacks);
            if (!drawn)
                break;
            ++burnt[drawn->id];
            list.erase_one(std::size_t(drawn - list.slots.data()), false);
        }
        show_burns(*player_source, burnt);
    }
    for (unit::enemy_unit_t* foe : foe_sources) {
        for (std::int32_t n = burn_count(burns); n > 0; --n) {
            const item_stacks_t stacks = burnable_stacks(foe->state().carried);
            const data::item_t* drawn = draw_burnt(burns, stacks);
            if (!drawn)
                break;
            const std::int32_t id = drawn->id;
            // A foe loses the whole entry drawn.
            if (foe->take_carried([drawn](data::item_t& item) { return &item == drawn; }).id == id)
                ++burnt[id];
        }
        show_burns(*foe, burnt);
    }
    return true;
}

std::int32_t cremation_t::burn_count(Xorshift::xorshift_t<32>& burns) const
{
    if (!random_chance(burns, double(row->reals[0])))
        return 0;
    const double two = row->reals[1];
    const double three = row->reals[2];
    const double either = two + three;
    if (burns_targets() && either > 0.0 && random_chance(burns, either))
        return random_chance(burns, three / either) ? 3 : 2;
    return 1;
}

void cremation_t::show_burns(const unit::unit_t& unit, std::map<std::int32_t, std::int32_t>& burnt)
{
    for (const auto& [id, count] : burnt) {
        text_message_t message = get_bt_text_plain(burnt_text, 0);
        unit::fill_name_tag(message, unit::unit_name_tag(unit));
        id_tag(message, std::uint32_t(id));
        number_tag(message, count);
        if (burns_targets())
            push_show_log<6>(*order, narrow_text(message));
        else
            push_show_log<3>(*order, narrow_text(message));
    }
    for (const auto& [id, count] : burnt) {
        std::unique_ptr<act::burn_item_so> burn;
        if (burns_targets())
            burn = std::make_unique<act::burn_item_t<6>>();
        else
            burn = std::make_unique<act::burn_item_t<3>>();
        burn->holder = unit.unit_id;
        burn->x = unit.area.x0;
        burn->y = unit.area.y0;
        burn->item_id = id;
        append_suborder(*order, std::move(burn));
    }
    burnt.clear();
}

} // namespace orvane::battle::logic
