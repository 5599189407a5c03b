#include "battle/system/population/spawning.h"

#include "battle/system/population/actors.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <bit>
#include <cmath>

namespace orvane::battle {

namespace {

constexpr std::int32_t variant_passive_kind = 49;
constexpr std::int32_t preload_passive_kind = 41;
constexpr std::int32_t mutant_level_config = 112;
constexpr std::int32_t limited_uses_sub_kind = 5;

// The variant row a kind-49 passive of the row names, or null.
const info::unitinf_t* variant_row(const info::unitinf_t& row)
{
    for (const info::passiveinf_t& passive : info::passive_rows(row.id)) {
        if (passive.kind != variant_passive_kind)
            continue;
        const float value = passive.fvalue[0];
        if (!(std::abs(value) < 2147483648.0f))
            continue;
        if (const info::unitinf_t* variant = info::find_unitinf(std::int32_t(value)))
            return variant;
    }
    return nullptr;
}

std::int32_t spawn_level(const system_t& system, const spawn_request_t& request)
{
    const std::int32_t floor_level = system.floor_info ? system.floor_info->floor_extra : 0;
    std::int64_t level = request.level == stratum::unset_coord ? floor_level : request.level;
    if (request.level_mode == 1 && system.difficulty) {
        const auto& table = request.elite ? system.difficulty->elite_level_bonus : system.difficulty->level_bonus;
        level += info::find_threshold(floor_level, table, std::int16_t(0));
    }
    if (request.mutant)
        level += data::config_int(mutant_level_config, 0);
    return std::int32_t(std::clamp<std::int64_t>(level, INT32_MIN, INT32_MAX));
}

std::uint32_t spawn_kind(const spawn_request_t& request)
{
    if (request.mutant)
        return request.elite ? spawn_elite_mutant : spawn_mutant;
    return request.elite ? spawn_elite : spawn_ordinary;
}

void preload_named_actors(system_t& system, const unit::unit_t& unit)
{
    for (const auto& [passive, count] : unit.collect_passives(preload_passive_kind))
        for (const std::int32_t id : {passive->ivalue[0], passive->ivalue[1]})
            if (id != stratum::unset_coord)
                system.interface->add_unit_actor(id);
}

} // namespace

std::array<std::uint32_t, 4> spawn_seed(const system_t& system, stratum::cell_pos position)
{
    const std::uint32_t x = std::uint32_t(position.x);
    const std::uint32_t y = std::uint32_t(position.y);
    const run_seeds_t& seeds = system.seeds;
    return {std::rotl(seeds.x, int((x ^ y) % 32)), std::rotl(seeds.y, int(x % 32)), std::rotl(seeds.z, int(y % 32)),
            std::rotl(seeds.w, int((x + y) % 32))};
}

std::array<std::uint32_t, 4> battle_seed_source(const system_t& system)
{
    return {system.seeds.x, system.seeds.y, system.seeds.z, system.seeds.w};
}

command_chain_ptr tie_to_link(system_t& system, command_chain_ptr node, std::int32_t serial,
                              presentation_command_ptr hidden, const command_chain_ptr& link)
{
    node = node->push(std::move(hidden));
    return node->push(system.interface->link_to_actor(serial, link));
}

std::vector<std::weak_ptr<unit::unit_t>>& placed_units()
{
    static std::vector<std::weak_ptr<unit::unit_t>> units;
    return units;
}

spawned_unit_t spawn_units(system_t& system, const info::unitinf_t* row, const spawn_request_t& request)
{
    // One step only: rows that name each other as variants would otherwise never end.
    if (row && request.mutant && row->has_variant())
        if (const info::unitinf_t* variant = variant_row(*row))
            row = variant;
    if (!row || row->kind != 1)
        return {};
    const std::uint32_t side_flags = spawn_kind(request) << 8;
    unit::object_init_t init =
        unit::make_unit_init(&system, *system.serial_counter, *row, request.position.x, request.position.y,
                             request.direction, side_flags, spawn_seed(system, request.position));
    init.fresh_spawn = true;
    init.spawn_level = spawn_level(system, request);
    init.general = request.extra;
    std::shared_ptr<unit::enemy_unit_t> unit = unit::make_enemy(init);
    if (!unit)
        return {};
    system.units[std::uint32_t(unit->unit_id)] = unit;
    placed_units().push_back(unit);
    unit->reset_caches();
    if (row->place_flags & 0x02)
        system.blocking_cells_cache.reset();
    preload_named_actors(system, *unit);
    command_chain_ptr node;
    if (!request.no_actor) {
        node = make_enemy_actor(system, *unit, request.link != nullptr);
        if (request.link)
            node = tie_to_link(system, node, unit->unit_id,
                               system.interface->hide_actors({unit->unit_id}, request.fade, request.link),
                               request.link);
    }
    if (side_flags & (spawn_elite << 8))
        system.active_stack.push_back(unit);
    return {unit, node};
}

spawned_object_t spawn_floor_object(system_t& system, const info::unitinf_t* row, stratum::cell_pos position,
                                    std::int32_t level, std::int32_t charges, command_chain_ptr link, bool at_once)
{
    if (!row || row->kind == 1 || row->is_item())
        return {};
    unit::object_init_t init = unit::make_object_init(&system, *system.serial_counter, *row, position.x, position.y);
    std::shared_ptr<unit::lower_t> object;
    if (row->is_trap()) {
        init.trap_no = level != 0 ? level : row->level_word;
        init.ext = row->trap_charge();
        init.remaining = row->sub_kind == limited_uses_sub_kind ? row->uses() : unit::unlimited_uses;
        std::shared_ptr<unit::ltrap_t> trap = unit::make_trap(init);
        if (trap && charges != 0)
            trap->ext = row->trap_charge() && charges < 0;
        object = trap;
    } else {
        object = unit::make_lower(init);
    }
    if (!object)
        return {};
    system.lowers.add(object);
    if (row->id == marked_object_id)
        system.marked_cells_cache.reset();
    command_chain_ptr node = make_trap_actor(system, *object, at_once);
    if (link)
        node = tie_to_link(system, node, object->unit_id,
                           system.interface->hide({object->unit_id}, false, false, link), link);
    return {object, node};
}

} // namespace orvane::battle
