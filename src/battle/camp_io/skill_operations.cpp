// The camp's skill menus over the floor: a skill's note, whether it can be used now, and its
// use as the player's turn.
#include "battle/camp_io/floor_io.h"

#include "battle/logic/commands/inventory_slots.h"
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/rules/deviltry.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t interface_group = 0;
constexpr std::int32_t range_name_group = 8;
constexpr std::uint32_t note_index = 1;
constexpr std::uint32_t summoned_note_index = 3;
constexpr std::int32_t summon_kind = 75;
constexpr std::int32_t valet_placement_kind = 55;
constexpr std::int32_t kept_positions_range = 0x220000FB;
constexpr std::int32_t deviltry_value_text = 194;
constexpr char deviltry_value_padding[] = "  ";

std::string text_of(const string_t& text)
{
    return std::string(text.view());
}

std::shared_ptr<turn_command_t> skill_command(const info::skillinf_t* skill, std::int32_t value)
{
    return std::make_shared<turn_command_t>(skill, value, std::weak_ptr<unit::object_t>{}, std::uint8_t(0));
}

bool summons(std::int32_t skill_id)
{
    return std::ranges::any_of(info::skill_rows(skill_id),
                               [](const info::skillinf_t& row) { return row.effect_kind == summon_kind; });
}

} // namespace

std::string io_t::skill_note(std::int32_t id, const info::skillinf_t* row)
{
    if (!floor_live())
        return data::io_t::skill_note(id, row);
    const auto unit = player();
    if (row && row->basic_flag() && unit) {
        std::int32_t attack_id = 0;
        const unit::range_request_t request = unit->basic_attack_request(attack_id);
        if (!request.basic)
            if (const string_t& name = get_bt_text(range_name_group, request.range_id); name.length() != 0)
                return text_of(name);
    }
    const string_t& summoned = get_bt_text_at(bt_text_name_group, id, summoned_note_index);
    if (summoned.length() != 0 && summons(id))
        for (const auto& [serial, object] : system_->units)
            if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(object.get()); valet && valet->member_arg == id)
                return text_of(summoned);
    return text_of(get_bt_text_at(bt_text_name_group, id, note_index));
}

bool io_t::skill_unlocked(const info::skillinf_t* skill)
{
    if (!floor_live())
        return data::io_t::skill_unlocked(skill);
    const auto unit = player();
    if (!skill || !unit || !control_port().skill_usable(*unit, *skill))
        return false;
    const auto& entries = deviltry_index(*system_).entries();
    return std::ranges::any_of(entries, [&](const info::deviltryinf_t* entry) { return entry->skill_id == skill->id; });
}

camp::result_id io_t::use_skill(const info::skillinf_t* skill, const input_t& input)
{
    if (!floor_live())
        return data::io_t::use_skill(skill, input);
    const auto unit = player();
    if (!skill || !unit)
        return camp::refused;
    main_->run_scheduled_command(*unit, input, skill_command(skill, 0));
    return camp::turn_started;
}

camp::result_id io_t::run_command(const info::skillinf_t* skill, std::int32_t value, const input_t& input)
{
    if (!floor_live())
        return data::io_t::run_command(skill, value, input);
    const auto unit = player();
    if (!skill || !unit)
        return camp::refused;
    main_->drive_record_turn_and_release(*unit, unit->check_pc_mark(), input, skill_command(skill, value));
    return camp::turn_started;
}

camp::result_id io_t::use_item_at(const info::skillinf_t* skill, std::int32_t index, const input_t& input)
{
    if (!floor_live())
        return data::io_t::use_item_at(skill, index, input);
    const auto unit = player();
    const data::item_t* slot = inventory_slot_at(index);
    if (!skill || !unit || !slot)
        return camp::refused;
    auto command = skill_command(skill, 0);
    command->id = slot->id;
    command->target = index;
    main_->run_scheduled_command(*unit, input, std::move(command));
    return camp::turn_started;
}

std::string io_t::deviltry_text(const std::int32_t* row_id)
{
    if (!floor_live())
        return data::io_t::deviltry_text(row_id);
    if (!row_id)
        return {};
    const info::deviltryinf_t* row = info::deviltry_table().find(*row_id);
    if (!row || row->value == 0)
        return {};
    const template_arg_t args[] = {std::int32_t(row->value), std::string_view(deviltry_value_padding)};
    return fill_text_template(get_bt_text(interface_group, deviltry_value_text).view(), args);
}

bool io_t::can_cast_skill(const info::skillinf_t* skill)
{
    if (!floor_live())
        return data::io_t::can_cast_skill(skill);
    const auto unit = player();
    if (!skill || !unit || !control_port().can_afford_skill(*unit, *skill))
        return false;
    if (skill->effect_kind == valet_placement_kind && skill->param == kept_positions_range)
        return data::kept_positions_fit_party();
    return true;
}

} // namespace orvane::battle
