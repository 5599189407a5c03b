#include "battle/logic/effects/items/item_drop_actions.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/effects/items/break_roll.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "foundation/log/logstream.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t protection_kind = 12;
constexpr std::int32_t dropped_text = 138;
constexpr std::int32_t broke_text = 303;
constexpr std::int32_t broke_count_text = 304;
constexpr std::int32_t first_search_index = 1;

// One item that lies on the floor now; `broken` counts its breaks, negative while only part of
// its stack broke.
struct dropped_t {
    std::shared_ptr<unit::litem_t> item;
    command_chain_ptr token;
    stratum::cell_pos cell;
    command_chain_ptr node;
    std::int32_t broken = 0;
};

bool droppable(const data::item_t& item)
{
    return item.row && !item.is_worn();
}

// The inventory positions in the order the drop stream shuffles them.
std::vector<std::size_t> shuffled_positions(std::size_t count)
{
    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), std::size_t(0));
    shuffle_forward(data::change_dungeon_record().stream(data::stream_t::drop), std::span(positions));
    return positions;
}

std::int32_t drop_limit(const info::skillinf_t& row)
{
    const std::int32_t least = row.param;
    const std::int32_t most = row.values[0];
    return least < most ? random_between(least, most) : least;
}

void report_unmade(const data::item_t& item)
{
    logstream::instance() << "battle\\btLogic: error: item " << std::hex << std::uint32_t(item.id) << std::dec
                          << " cannot be put on the floor; it stays in the inventory" << log_endl;
}

// Breaks as many of the breakable dropped items (one entry per stacked piece) as the break roll
// says, in an order the breaking stream shuffles.
void break_some(system_t& battle, std::vector<dropped_t>& drops)
{
    std::vector<dropped_t*> pieces;
    for (dropped_t& drop : drops)
        if (drop.item->race && drop.item->race->is_21000061())
            pieces.insert(pieces.end(), std::size_t(std::max(1, drop.item->item.count())), &drop);
    const std::int32_t count = break_count(std::int32_t(pieces.size()));
    Xorshift::xorshift_t<32>& stored = data::change_dungeon_record().stream(data::stream_t::breaking);
    Xorshift::xorshift_t<32> stream = stored;
    stored.discard(1);
    shuffle_forward(stream, std::span(pieces));
    for (std::size_t i = 0; i < pieces.size() && i < std::size_t(std::max(0, count)); ++i) {
        dropped_t& drop = *pieces[i];
        if (drop.broken >= 1)
            continue;
        data::item_t& item = drop.item->item;
        if (!item.is_equipment() && item.owner_or_count > 1) {
            --item.owner_or_count;
            --drop.broken;
        } else {
            battle.lowers.erase_by_serial(drop.item->unit_id);
            drop.broken = std::abs(drop.broken) + 1;
        }
    }
}

string_t broken_message(const dropped_t& drop)
{
    const std::int32_t breaks = std::abs(drop.broken);
    text_message_t message = get_bt_text_plain(breaks < 2 ? broke_text : broke_count_text, 0);
    id_tag(message, std::uint32_t(drop.item->item.id));
    if (breaks >= 2)
        number_tag(message, breaks);
    return narrow_text(message);
}

void record_drops(act::action_t& order, const unit::unit_t& target, const std::vector<dropped_t>& drops)
{
    if (!order.scatter) {
        order.scatter = std::make_unique<act::scatter_list_t>();
        const stratum::grid_point centre = stratum::cell_center(target.area);
        order.scatter->origin = {centre.x, centre.y};
    }
    for (const dropped_t& drop : drops) {
        act::scatter_t& entry = order.scatter->entries.emplace_back();
        entry.item = drop.item->unit_id;
        entry.node = drop.node;
        entry.token = drop.token;
        entry.cell = {drop.cell.x, drop.cell.y};
        if (drop.broken != 0) {
            entry.landing_mode = drop.broken < 1 ? 2 : 1;
            entry.message = broken_message(drop);
        }
    }
}

} // namespace

bool drop_items_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || target.current_hp() < 1.0 || unit.is_inert() || !unit::is_player(unit))
        return false;
    const bool quiet = row->values[1] != 0;
    if (unit.has_passive_kind(protection_kind)) {
        if (!quiet)
            subject.hit_level = 1;
        return false;
    }
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    const std::vector<std::size_t> positions = shuffled_positions(inventory.size());
    std::int32_t limit = drop_limit(*row);

    // The inventory keeps its order until every drop is decided, so that each position names the
    // item it named when the order was drawn; the dropped ones leave it afterwards.
    std::vector<dropped_t> drops;
    std::vector<std::size_t> taken;
    for (const std::size_t position : positions) {
        const data::item_t* item = inventory.at(position);
        if (!item || !droppable(*item))
            continue;
        const cell_search_t place = find_adjacent_cell({unit.area.x0, unit.area.y0}, unit.dir,
                                                       placement_request(*system, *item->row, false),
                                                       first_search_index, std::nullopt);
        if (!place.found)
            continue;
        auto token = std::make_shared<command_chain_t>();
        dropped_item_t dropped = drop_item(*system, place.cell, drop_put_down, *item, token);
        if (!dropped.item) {
            report_unmade(*item);
            continue;
        }
        drops.push_back({std::move(dropped.item), std::move(token), place.cell, std::move(dropped.node)});
        taken.push_back(position);
        if (limit >= 1 && --limit < 1)
            break;
    }
    std::ranges::sort(taken, std::greater<>());
    for (const std::size_t position : taken)
        inventory.slots.erase(inventory.slots.begin() + std::ptrdiff_t(position));

    if ((!quiet || names_target_object(command)) && subject.row && subject.row->speaks() &&
        (order->flag_word & act::action_t::voice_switch))
        subject.ids.push_back(voice::chosen_target);
    if (drops.empty())
        return true;
    break_some(*system, drops);
    record_drops(*order, unit, drops);
    unit.reset_caches();
    push_show_log<4>(*order, narrow_text(get_bt_text_plain(dropped_text, 0)));
    return true;
}

std::int32_t judge_drop_items(const unit::unit_t& /*user*/, const unit::unit_t& candidate,
                              const info::skillinf_t& /*row*/)
{
    if (!candidate.is_alive() || candidate.is_inert() || !unit::is_player(candidate))
        return 2;
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    return std::ranges::any_of(inventory.slots, droppable) ? 0 : 2;
}

} // namespace orvane::battle::logic
