#include "battle/system/population/actors.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/party/player_view.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/tables/config_documents.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <iterator>

namespace orvane::battle {

namespace {

// btConfig reals: the actor scale of party units and of other units.
constexpr std::int32_t party_scale_config = 110;
constexpr std::int32_t other_scale_config = 111;
constexpr std::int32_t aura_kind = 2;

// Unit actor kinds.
constexpr std::int32_t actor_player = 13;
constexpr std::int32_t actor_party = 12;
constexpr std::int32_t actor_mutant = 8;
constexpr std::int32_t actor_blocking = 6;
constexpr std::int32_t actor_plain = 7;
constexpr std::int32_t mutant_auxiliary = 5;
// Floor-object actor kinds.
constexpr std::int32_t actor_item = 2;
constexpr std::int32_t actor_marked_object = 5;

std::uint8_t party_flags(const unit::unit_t& unit)
{
    return std::uint8_t(unit.side_flags & unit::side_party_bits);
}

std::uint8_t spawn_kind(const unit::unit_t& unit)
{
    return std::uint8_t((unit.side_flags & unit::side_foe_bits) >> 8);
}

std::int32_t elite_actor_kind(std::int32_t rank)
{
    return 8 + std::clamp(rank, 1, 3);
}

std::int32_t unit_actor_kind(const unit::unit_t& unit)
{
    const std::uint8_t party = party_flags(unit);
    const std::uint8_t spawn = spawn_kind(unit);
    if (party != 0)
        return (party & 0x01) ? actor_player : actor_party;
    if (spawn == 0)
        return 0;
    if (spawn & 0x02)
        return elite_actor_kind(unit.race->rank());
    if (spawn & 0x04)
        return actor_mutant;
    return (unit.race->place_flags & 0x02) ? actor_blocking : actor_plain;
}

std::int32_t object_actor_kind(const info::unitinf_t& row)
{
    if (row.is_item())
        return actor_item;
    if (row.place_flags & 0x01)
        return actor_marked_object;
    switch (row.kind) {
    case 3: return 1;
    case 4: return 4;
    case 5: return 3;
    default: return 0;
    }
}

double field_value(const system_t& system)
{
    const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
    return floor ? floor->field_row.value : 0.0;
}

bool fast(const system_t& system)
{
    return system.fast_token_a != nullptr;
}

std::int32_t creation_mode(const system_t& system)
{
    return fast(system) ? setup_fast : setup_new;
}

// Fast token: queue A at once; at once: queue B; otherwise behind every running chain.
presentation_command_ptr queue_actor(system_t& system, presentation_command_ptr command, bool at_once)
{
    if (fast(system))
        return system.interface->main_container()->push(std::move(command));
    if (at_once)
        return system.interface->second_container()->push(std::move(command));
    return system.interface->join_tails()->push(std::move(command));
}

std::vector<std::int32_t> shown_conditions(const unit::unit_t& unit)
{
    const std::vector<std::int32_t> conditions = unit.sorted_condition_ids();
    const std::vector<std::int32_t> extra = unit.passive_values();
    std::vector<std::int32_t> shown;
    std::set_union(conditions.begin(), conditions.end(), extra.begin(), extra.end(), std::back_inserter(shown));
    return shown;
}

bool shows_aura(unit::unit_t& unit)
{
    const std::int32_t aura_switch = unit.controller().aura_switch;
    return aura_switch == 0 ? logic::rules_port().notify_on_object_change(unit) : aura_switch > 0;
}

// The command that makes the actor, its set-up behind it; a wait when no command comes back.
template <class Object>
presentation_command_ptr actor_command(system_t& system, std::shared_ptr<const unit_actor_init_t> record,
                                       Object& object, std::int32_t mode,
                                       void (*setup)(system_t&, command_chain_ptr, Object&, std::int32_t))
{
    presentation_command_ptr command = system.interface->create_actor(std::move(record));
    if (!command)
        return system.interface->wait(0.0);
    setup(system, command, object, mode);
    return command;
}

} // namespace

std::shared_ptr<unit_actor_init_t> unit_actor_init(const system_t& system, const unit::unit_t& unit)
{
    auto record = std::make_shared<unit_actor_init_t>();
    const std::uint8_t party = party_flags(unit);
    const std::uint8_t spawn = spawn_kind(unit);
    record->serial = std::uint32_t(unit.unit_id);
    record->player = party & 0x01;
    record->graphic_id = unit.race->image_id();
    record->actor_kind = unit_actor_kind(unit);
    record->auxiliary_kind = (spawn & 0x06) == 0x04 ? mutant_auxiliary : 0;
    record->size = unit.race->size;
    record->field_value = field_value(system);
    if ((spawn & 0x04) || (party & 0x0C))
        record->first_scale = data::config_float(party == 0 ? other_scale_config : party_scale_config, 1.0f);
    if (spawn & 0x04)
        record->second_scale = unit.aura();
    record->x = unit.area.x0;
    record->y = unit.area.y0;
    record->direction = unit.dir;
    record->flags_a = {0, 1};
    record->flags_b = {std::uint8_t((unit.race->place_flags >> 3) & 1), std::uint8_t(spawn != 0 ? 1 : 0)};
    return record;
}

std::shared_ptr<unit_actor_init_t> object_actor_init(const system_t& system, const unit::lower_t& object)
{
    auto record = std::make_shared<unit_actor_init_t>();
    record->serial = std::uint32_t(object.unit_id);
    record->graphic_id = object.race->image_id();
    record->actor_kind = object_actor_kind(*object.race);
    record->size = 1;
    record->field_value = field_value(system);
    record->flags_a = {std::uint8_t(object.race->trap_charge() ? 1 : 0), 0};
    record->x = object.x;
    record->y = object.z;
    record->direction = 4;
    record->flags_b = {0, 1};
    return record;
}

void setup_unit_actor(system_t& system, command_chain_ptr chain, unit::unit_t& unit, std::int32_t mode)
{
    presentation_t& shown = *system.interface;
    const std::int32_t serial = unit.unit_id;
    if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&unit); valet && mode != setup_new)
        chain = chain->push(shown.add_valet_cockpit(serial, unit.race->id, valet->member_record().unit_id,
                                                    unit.get_hp(), unit.get_max_hp(), valet->chain_order,
                                                    valet->chain_flag));
    if (std::vector<std::int32_t> conditions = shown_conditions(unit); !conditions.empty())
        chain = chain->push(shown.actor_condition(serial, std::move(conditions), {}));
    if (shows_aura(unit))
        chain = chain->push(shown.change_aura(serial, unit.aura(), aura_kind, true));
    chain = chain->push(shown.unit_footer(serial, unit.display_name(), party_flags(unit) != 0, unit.get_hp(),
                                          unit.get_max_hp()));
    if (spawn_kind(unit) != 0)
        refresh_player_view(system, chain, mode);
}

void setup_lower_actor(system_t& system, command_chain_ptr chain, unit::lower_t& object, std::int32_t mode)
{
    presentation_t& shown = *system.interface;
    const bool flagged_difficulty = system.difficulty && system.difficulty->world_state_flag();
    if (!flagged_difficulty && dynamic_cast<const unit::ltrap_t*>(&object) && object.race->trap_charge())
        chain = chain->push(shown.ignite_actor(object.unit_id, object.is_visible(), 1));
    refresh_player_view(system, chain->push(shown.footer(object.unit_id, object.display_name())), mode);
}

presentation_command_ptr unit_actor_command(system_t& system, unit::unit_t& unit, std::int32_t mode)
{
    return actor_command(system, unit_actor_init(system, unit), unit, mode, setup_unit_actor);
}

presentation_command_ptr lower_actor_command(system_t& system, unit::lower_t& object, std::int32_t mode)
{
    return actor_command(system, object_actor_init(system, object), object, mode, setup_lower_actor);
}

presentation_command_ptr make_party_actor(system_t& system, unit::unit_t& unit)
{
    return queue_actor(system, unit_actor_command(system, unit, creation_mode(system)), false);
}

presentation_command_ptr make_enemy_actor(system_t& system, unit::unit_t& enemy, bool at_once)
{
    return queue_actor(system, unit_actor_command(system, enemy, creation_mode(system)), at_once);
}

presentation_command_ptr make_trap_actor(system_t& system, unit::lower_t& object, bool at_once)
{
    return queue_actor(system, lower_actor_command(system, object, creation_mode(system)), at_once);
}

presentation_command_ptr make_item_actor(system_t& system, unit::litem_t& item)
{
    return queue_actor(system, lower_actor_command(system, item, creation_mode(system)), false);
}

command_chain_ptr push_unit_actor(system_t& system, command_chain_ptr node, unit::unit_t& unit)
{
    node->push(unit_actor_command(system, unit, setup_new));
    return node;
}

} // namespace orvane::battle
