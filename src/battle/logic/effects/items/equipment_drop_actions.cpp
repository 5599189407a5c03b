#include "battle/logic/effects/items/item_drop_actions.h"

#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/support/hit_tests.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/free_spots.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t scattered_text = 277;
constexpr std::int32_t dropped_here_text = 284;
constexpr int equipment_slots = 3;
constexpr std::int32_t first_equipment_kind = 7;

struct candidate_cell_t {
    stratum::cell_pos cell;
    std::int32_t rank;
};

std::int32_t member_of(const unit::unit_t& unit)
{
    return unit.race ? unit.race->id : 0;
}

bool selected_slot(const info::skillinf_t& row, int slot)
{
    return ((row.param >> slot) & 1) != 0;
}

bool knocked_off(const data::item_t& item, std::int32_t member, const info::skillinf_t& row)
{
    if (!item.is_worn() || item.owner() != member || !item.row || (item.flags & data::item_cursed))
        return false;
    const int slot = item.row->kind - first_equipment_kind;
    return slot >= 0 && slot < equipment_slots && selected_slot(row, slot);
}

// Nearer rings first: 1-3 by distance, then the own cell, then everything further.
std::int32_t ring_rank(stratum::cell_pos cell, stratum::cell_pos own)
{
    const std::int32_t distance = std::max(std::abs(cell.x - own.x), std::abs(cell.y - own.y));
    if (distance == 0)
        return 4;
    return distance <= 3 ? distance : 5;
}

// Every inner cell of the floor, shuffled by a copy of the acting unit's third AI stream and then
// put in ring order.
std::vector<candidate_cell_t> scatter_cells(stratum::cell_pos own, unit::unit_t& actor)
{
    std::vector<candidate_cell_t> cells;
    for (std::int32_t y = 1; y < std::int32_t(stratum::grid_height); ++y)
        for (std::int32_t x = 1; x < std::int32_t(stratum::grid_width); ++x)
            cells.push_back({{x, y}, ring_rank({x, y}, own)});
    Xorshift::xorshift_t<64> stream = actor.ai().random_2;
    shuffle_forward(stream, std::span(cells));
    std::sort(cells.begin(), cells.end(),
              [](const candidate_cell_t& a, const candidate_cell_t& b) { return a.rank < b.rank; });
    return cells;
}

} // namespace

bool drop_equip_t::global_before_compute(unit_states_t& targets)
{
    const auto first = std::ranges::find_if(targets, [](const std::unique_ptr<unit_state_t>& state) {
        return state && (state->unit->side_flags & unit::side_player);
    });
    if (first == targets.end())
        return true;
    const unit::unit_t& target = *(*first)->unit;
    const stratum::cell_pos own{target.area.x0, target.area.y0};
    const std::int32_t member = member_of(target);
    const bool own_cell = row->values[0] == 0 && row->values[1] == 0;

    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    std::vector<candidate_cell_t> cells;
    bool cells_made = false;
    command_chain_ptr token;
    std::vector<act::drop_items_t::entry_t> dropped;
    std::vector<string_t> messages;
    for (std::size_t index = inventory.size(); index-- > 0;) {
        const data::item_t& item = inventory.slots[index];
        if (!knocked_off(item, member, *row))
            continue;
        if (!cells_made) {
            cells = own_cell ? std::vector<candidate_cell_t>{{own, 1}} : scatter_cells(own, *actor->unit);
            cells_made = true;
        }
        placement_request_t request = placement_request(*system, *item.row, false);
        request.size = 1;
        const auto free = std::ranges::find_if(
            cells, [&](const candidate_cell_t& candidate) { return is_free_spot(candidate.cell, request); });
        if (free == cells.end())
            continue;
        if (!token)
            token = std::make_shared<command_chain_t>();
        data::item_t taken_off = item;
        taken_off.owner_or_count = 0;
        const dropped_item_t made = drop_item(*system, free->cell, drop_put_down, taken_off, token);
        if (!made.item)
            continue;
        inventory.unequip(inventory.slots[index]);
        dropped.push_back({made.item->unit_id, made.node});
        messages.push_back(item_line(own_cell ? dropped_here_text : scattered_text, taken_off.name_with_count()));
        inventory.slots.erase(inventory.slots.begin() + std::ptrdiff_t(index));
        cells.erase(free);
    }
    if (dropped.empty())
        return true;
    append_suborder(*order, std::make_unique<act::drop_items_t>(std::move(dropped), token));
    for (string_t& message : messages)
        push_show_log<4>(*order, std::move(message));
    push_discard_object<4>(*order, std::move(token));
    return true;
}

bool unequip_t::is_hit(unit_state_t& target)
{
    return unequip_hit_test(hit_memo, target, *row, *command) == hit_applies;
}

bool unequip_t::run(act::subject_t& subject, unit_state_t& target)
{
    const unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || !(unit.side_flags & unit::side_party_bits))
        return false;
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    const std::int32_t member = member_of(unit);
    std::vector<string_t> messages;
    for (int slot = 0; slot < equipment_slots; ++slot) {
        if (!selected_slot(*row, slot))
            continue;
        const data::item_t* worn = inventory.find_equipped(member, slot);
        if (!worn || inventory.check_erasable(*worn) != data::item_ok)
            continue;
        string_t message = item_line(dropped_here_text, worn->name_with_count());
        if (!message.empty())
            messages.push_back(std::move(message));
        inventory.unequip(inventory.slots[std::size_t(inventory.index_of(*worn))]);
    }
    for (string_t& message : messages)
        push_show_log<4>(*order, std::move(message));
    return !messages.empty();
}

} // namespace orvane::battle::logic
