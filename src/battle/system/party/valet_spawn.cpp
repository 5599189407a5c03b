#include "battle/system/party/valet_spawn.h"

#include "battle/logic/commands/rules_port.h"
#include "battle/system/population/actors.h"
#include "battle/system/party/party_members.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"

#include <cfloat>

namespace orvane::battle {

namespace {

// Two eighths clockwise of the player's facing; a facing that is no direction finds no cell.
std::int32_t search_direction(std::int32_t facing, bool keep_facing)
{
    if (keep_facing)
        return facing;
    return std::uint32_t(facing) >= 8 ? -1 : (facing + 2) % 8;
}

std::optional<stratum::cell_pos> valet_cell(system_t& system, const unit::player_unit_t& player,
                                            const info::unitinf_t& row, const valet_spawn_t& request)
{
    if (request.position && *request.position != stratum::unset_cell_pos)
        return request.position;
    const stratum::cell_box anchor = request.anchor_area.value_or(player.area);
    const logic::cell_search_t found = logic::rules_port().find_spiral_cell(
        {anchor.x0, anchor.y0}, search_direction(player.dir, request.keep_facing_search),
        logic::placement_request(system, row, false), stratum::cell_to_point({player.area.x0, player.area.y0}));
    return found.found ? std::optional(found.cell) : std::nullopt;
}

} // namespace

spawned_valet_t spawn_valet(system_t& system, std::int32_t member_id, const valet_spawn_t& request)
{
    const std::optional<valet_prerequisites_t> prerequisites = valet_prerequisites(system, member_id);
    if (!prerequisites)
        return {};
    const unit::player_unit_t& player = *prerequisites->player;
    const info::unitinf_t& row = *prerequisites->row;
    const std::optional<stratum::cell_pos> cell = valet_cell(system, player, row, request);
    if (!cell)
        return {};
    unit::object_init_t init = unit::make_unit_init(&system, *system.serial_counter, row, cell->x, cell->y,
                                                    player.dir, unit::side_companion, battle_seed_source(system));
    init.chain_order = next_member_order(system);
    init.chain_flag = request.late;
    init.member_arg = request.extra;
    std::shared_ptr<unit::valet_unit_t> valet = unit::make_valet(init);
    if (!valet)
        return {};
    // The capped readings give the maximum: a placed valet starts at full HP.
    valet->set_hp(DBL_MAX, false);
    valet->clear_stored_passives();
    add_member(system, valet);
    system.units[std::uint32_t(valet->unit_id)] = valet;
    valet->reset_caches();
    command_chain_ptr node = make_party_actor(system, *valet);
    if (request.wait_token) {
        presentation_t& shown = *system.interface;
        shown.container()
            ->push(shown.wait_watch(request.wait_token))
            ->push(shown.add_valet_cockpit(valet->unit_id, row.id, valet->level(), valet->get_hp(),
                                           valet->get_max_hp(), valet->chain_order, valet->chain_flag));
    }
    if (request.link)
        node = tie_to_link(system, node, valet->unit_id,
                           system.interface->hide({valet->unit_id}, false, false, request.link), request.link);
    return {valet, node};
}

} // namespace orvane::battle
