// Using an item from the camp over the floor, from the inventory or from under the player: the
// item's use row becomes the player's turn, with what the item's use kind adds to it.
#include "battle/camp_io/floor_io.h"

#include "battle/act/suborders/status_suborders.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/camp_io/item_lines.h"
#include "battle/camp_io/throw_skills.h"
#include "battle/control/control_port.h"
#include "battle/control/item_use_hooks.h"
#include "battle/control/main.h"
#include "battle/logic/effects/items/floor_item_identification.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/item_seen.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/random.h"

#include <set>

namespace orvane::battle {

namespace {

// Use kinds of an item's row.
constexpr std::int32_t identifies_kind = 1;
constexpr std::int32_t two_items_kind = 3;
constexpr std::int32_t one_item_kind = 6;
// The chance that an identification reveals the whole inventory, and the row id the command
// then acts with.
constexpr std::int32_t identify_bonus_config = 76;
constexpr std::int32_t identify_bonus_skill = 0x23000009;
constexpr std::int32_t identified_text = 130;
constexpr std::int32_t identify_bonus_text = 313;
constexpr std::int32_t item_log_kind = 4;

std::shared_ptr<turn_command_t> inventory_command(std::int32_t index, const data::item_t& item,
                                                  const info::skillinf_t* skill, std::int32_t value)
{
    auto command = std::make_shared<turn_command_t>(index, skill, value);
    command->id = item.id;
    return command;
}

// The row an item is used with: the skill row of its id.
const info::skillinf_t* item_use_row(const data::item_t* item)
{
    return item ? info::find_skillinf_by_key(item->id) : nullptr;
}

// The use row of the floor item when the player can pay for it.
const info::skillinf_t* affordable_use_skill(unit::unit_t* player, const unit::litem_t* floor_item)
{
    const info::skillinf_t* skill = floor_item ? item_use_row(&floor_item->item) : nullptr;
    return player && skill && control_port().can_afford_skill(*player, *skill) ? skill : nullptr;
}

// Identifies the item's id (none for id 0) and keeps the item for the presentation.
void identify(const data::item_t& item, std::vector<data::item_t>& identified)
{
    logic::mark_item_seen(item.id);
    identified.push_back(item);
}

// The command acts with a copy of its effect row under the bonus row's id.
void use_bonus_row(turn_command_t& command)
{
    const info::skillinf_t*& row = command.override_row ? command.override_row : command.skill_row;
    if (!row)
        return;
    auto copy = std::make_unique<info::skillinf_t>(*row);
    copy->id = identify_bonus_skill;
    row = copy.get();
    command.owned_rows.push_back(std::move(copy));
}

// The identification's lines when the turn's orders are built, then the floor items of the
// identified ids marked known, each with its new label.
item_use_hook_t identification_hook(system_t& system, std::vector<data::item_t> identified, bool bonus)
{
    return [floor = system.weak_self(), identified = std::move(identified), bonus](turn_command_t::suborder_list_t& suborders) {
        for (const data::item_t& item : identified)
            suborders.push_back(std::make_unique<act::show_log_t<item_log_kind>>(item_line(identified_text, {&item})));
        if (bonus)
            suborders.push_back(std::make_unique<act::show_log_t<item_log_kind>>(item_line(identify_bonus_text, {})));
        const auto core = floor.lock();
        if (!core)
            return;
        std::set<std::int32_t> ids;
        for (const data::item_t& item : identified)
            ids.insert(item.id);
        logic::make_footer_so_of_ids(static_cast<system_t&>(*core), suborders, ids);
    };
}

} // namespace

void io_t::use_item_turn(unit::unit_t& player, const data::item_t& item, std::shared_ptr<turn_command_t> command,
                         const input_t& input, const data::item_t* target_before, const data::item_t* target_after)
{
    if (item.row && !item.is_equipment()) {
        switch (item.row->use_kind()) {
        case one_item_kind:
            if (target_after)
                command->completion = make_one_item_hook(*target_after);
            break;
        case two_items_kind:
            if (target_before && target_after)
                command->completion = make_two_item_hook(*target_before, *target_after);
            break;
        case identifies_kind:
            if (target_after) {
                std::vector<data::item_t> identified;
                identify(*target_after, identified);
                const double chance = data::config_real(identify_bonus_config, 0.0);
                const bool bonus = random_chance(data::change_dungeon_record().stream(data::stream_t::chance), chance);
                if (bonus) {
                    const std::vector<data::item_t> slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
                    for (const data::item_t& slot : slots)
                        if (slot.id == 0 || !slot.is_identified())
                            identify(slot, identified);
                    use_bonus_row(*command);
                }
                command->completion = identification_hook(*system_, std::move(identified), bonus);
            }
            break;
        default:
            break;
        }
    }
    main_->run_scheduled_command(player, input, std::move(command));
}

camp::result_id io_t::use_inventory_item(std::int32_t index, const input_t& input, const data::item_t* target_before,
                                         const data::item_t* target_after)
{
    if (!floor_live())
        return data::io_t::use_inventory_item(index, input, target_before, target_after);
    const data::item_t* slot = inventory_slot_at(index);
    const info::skillinf_t* skill = item_use_row(slot);
    const auto unit = player();
    if (!skill || !unit)
        return camp::refused;
    const data::item_t item = *slot;
    use_item_turn(*unit, item, inventory_command(index, item, skill, 0), input, target_before, target_after);
    return camp::turn_started;
}

camp::result_id io_t::use_inventory_item_now(std::int32_t index, std::int32_t value, const input_t& input)
{
    if (!floor_live())
        return data::io_t::use_inventory_item_now(index, value, input);
    const data::item_t* slot = inventory_slot_at(index);
    const info::skillinf_t* skill = item_use_row(slot);
    const auto unit = player();
    if (!skill || !unit)
        return camp::refused;
    main_->drive_record_turn_and_release(*unit, unit->check_pc_mark(), input, inventory_command(index, *slot, skill, value));
    return camp::turn_started;
}

camp::result_id io_t::use_underfoot_item(const data::item_t& slot, const input_t& input,
                                         const data::item_t* target_before, const data::item_t* target_after)
{
    if (!floor_live())
        return data::io_t::use_underfoot_item(slot, input, target_before, target_after);
    const auto unit = player();
    const auto floor_item = find_floor_item_underfoot(slot);
    const info::skillinf_t* skill = affordable_use_skill(unit.get(), floor_item.get());
    if (!skill)
        return camp::refused;
    use_item_turn(*unit, slot, std::make_shared<turn_command_t>(floor_item_data(floor_item), skill, 0), input,
                  target_before, target_after);
    return camp::turn_started;
}

camp::result_id io_t::use_underfoot_item_now(const data::item_t& slot, std::int32_t value, const input_t& input)
{
    if (!floor_live())
        return data::io_t::use_underfoot_item_now(slot, value, input);
    const auto unit = player();
    const auto floor_item = find_floor_item_underfoot(slot);
    const info::skillinf_t* skill = affordable_use_skill(unit.get(), floor_item.get());
    if (!skill)
        return camp::refused;
    main_->drive_record_turn_and_release(*unit, unit->check_pc_mark(), input,
                                         std::make_shared<turn_command_t>(floor_item_data(floor_item), skill, value));
    return camp::turn_started;
}

} // namespace orvane::battle
