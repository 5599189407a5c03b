#include "battle/system/party/player_placement.h"

#include "battle/presentation/exchange_time.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/population/actors.h"
#include "battle/system/party/arrival.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/system/party/valet_spawn.h"
#include "battle/unit/factories.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"
#include "foundation/runtime/clock.h"

#include <algorithm>
#include <cfloat>
#include <set>

namespace orvane::battle {

namespace {

constexpr std::int32_t entry_voice_kind = 1;
constexpr double voice_gap = 3.0;
constexpr double same_voice_gap = 5.0;
constexpr double companion_exchange_gap = 1.0 / 6.0;
constexpr std::int32_t granted_passive_a = 0x24000011;
constexpr std::int32_t granted_passive_b = 0x24000012;
constexpr std::int32_t granted_condition_a = 0x24800001;
constexpr std::int32_t granted_condition_b = 0x24800002;
constexpr std::int32_t active_member_variable = 0;

bool holds_gate(std::int32_t entry_mode)
{
    return entry_mode == 0 || entry_mode == 1;
}

bool may_speak(std::int32_t entry_mode)
{
    return entry_mode == 0 || entry_mode == 2;
}

// Once per 3 s, or 5 s for the same character.
bool take_entry_voice(std::int32_t row_id)
{
    entry_voice_t& voice = entry_voice();
    const double now = query_clock();
    if (voice.last_time && now <= *voice.last_time + (voice.last_id == row_id ? same_voice_gap : voice_gap))
        return false;
    voice.last_time = now;
    voice.last_id = row_id;
    return true;
}

// The hug the new unit took over names the previous player: it names the new one now.
std::shared_ptr<unit::hug_t> relink_player_hug(unit::unit_t& unit, std::int32_t previous_serial)
{
    const std::shared_ptr<unit::hug_t> hug = unit.hug.owned ? unit.hug.owned : unit.hug.held_in.lock();
    if (!hug)
        return nullptr;
    for (unit::unit_ref_t* ref : {&hug->holder, &hug->held})
        if (ref->unit_id == previous_serial) {
            ref->unit_id = unit.unit_id;
            ref->target = shared_unit(unit);
        }
    return hug;
}

// The conditions two passives grant: the ids kept without them, and the ids with their
// conditions added; nothing when the unit holds neither.
command_chain_ptr push_granted_conditions(system_t& system, command_chain_ptr node, unit::unit_t& unit)
{
    std::vector<std::int32_t> kept = unit.passive_values();
    const auto holds = [&](std::int32_t id) { return std::find(kept.begin(), kept.end(), id) != kept.end(); };
    if (!holds(granted_passive_a) && !holds(granted_passive_b))
        return node;
    std::vector<std::int32_t> granted = kept;
    for (const auto& [passive, condition] : {std::pair{granted_passive_a, granted_condition_a},
                                            std::pair{granted_passive_b, granted_condition_b}})
        if (holds(passive)) {
            granted.push_back(condition);
            std::erase(kept, passive);
        }
    std::sort(granted.begin(), granted.end());
    granted.erase(std::unique(granted.begin(), granted.end()), granted.end());
    std::vector<std::function<void()>> shown = logic::rules_port().apply_outcome(unit, kept, granted);
    return node->push(system.interface->callback([shown = std::move(shown)] {
        for (const std::function<void()>& callback : shown)
            callback();
    }));
}

// Every other unit with the player bit leaves `units`; answers them.
std::vector<std::shared_ptr<unit::unit_t>> erase_other_players(system_t& system, const unit::unit_t& kept)
{
    std::vector<std::shared_ptr<unit::unit_t>> erased;
    system.units.erase_if([&](const auto& entry) {
        const auto unit = std::dynamic_pointer_cast<unit::unit_t>(entry.second);
        if (!unit || unit.get() == &kept || !(unit->side_flags & unit::side_player))
            return false;
        erased.push_back(unit);
        return true;
    });
    return erased;
}

command_chain_ptr push_removals(system_t& system, command_chain_ptr node,
                                const std::vector<std::shared_ptr<unit::unit_t>>& units)
{
    for (const std::shared_ptr<unit::unit_t>& unit : units)
        node = node->push(system.interface->remove_actor(unit->unit_id));
    return node;
}

// The companion handed on and the previous player units gone, by entry mode.
command_chain_ptr exchange_companion(system_t& system, command_chain_ptr node, unit::player_unit_t& player,
                                     std::int32_t entry_mode)
{
    presentation_t& shown = *system.interface;
    const std::shared_ptr<unit::bogey_unit_t> old = std::move(system.player_proxy);
    system.player_proxy.reset();
    const std::int32_t partner = old ? paired_companion_id(old->race->id) : 0;
    if (!holds_gate(entry_mode)) {
        if (old)
            node = node->push(shown.remove_actor(old->unit_id));
        if (partner != 0)
            build_player_actors(system, partner, {}, nullptr, setup_new);
        return push_removals(system, node, erase_other_players(system, player));
    }
    if (partner != 0) {
        const companion_actors_t made = build_player_actors(system, partner, {}, nullptr, setup_new);
        node = push_removals(system, node, erase_other_players(system, player));
        if (!made.companion)
            return node->push(shown.remove_actor(old->unit_id));
        // The leaving runs beside the chain and needs the old actor: it goes once the leaving is over.
        const std::array<float, 2> centre = area_centre(player);
        node = node->push(shown.companion_leaves(old->unit_id, centre));
        node = node->push(shown.wait(companion_exchange_gap));
        node = node->push(shown.companion_arrives(made.companion->unit_id, centre));
        node = node->push(shown.wait(exchange_seconds - companion_exchange_gap));
        return node->push(shown.remove_actor(old->unit_id));
    }
    if (old)
        node = node->push(shown.remove_actor(old->unit_id));
    node = node->push(shown.swap(player.unit_id, area_centre(player), 0.0));
    for (const std::shared_ptr<unit::unit_t>& previous : erase_other_players(system, player))
        node = push_swap_out(system, node, *previous);
    return node;
}

// The valets to place: those of the valet map that are active, in key order, then the rest of
// the active set; each once.
std::vector<std::int32_t> valets_to_place()
{
    const data::id_set_t& active = data::active_valets();
    std::vector<std::int32_t> ids;
    std::set<std::int32_t> taken;
    for (const auto& [id, record] : data::unpack_valets())
        if (active.contains(id) && taken.insert(id).second)
            ids.push_back(id);
    for (const std::int32_t id : active)
        if (taken.insert(id).second)
            ids.push_back(id);
    return ids;
}

// The cell the placement chose for the player, or the first free one of the spiral around it
// when a unit of the population already stands there: two units never share a cell. None when
// the spiral finds no free cell either.
std::optional<stratum::cell_pos> free_chosen_cell(system_t& system, std::int32_t member_id, stratum::cell_pos chosen,
                                                  std::int32_t direction)
{
    const info::unitinf_t* row = info::find_unitinf(member_id);
    if (!row)
        return chosen;
    logic::rules_port_t& rules = logic::rules_port();
    const logic::placement_request_t request = logic::placement_request(system, *row, false);
    if (rules.is_free_spot(chosen, request))
        return chosen;
    const logic::cell_search_t found = rules.find_spiral_cell(chosen, direction, request, std::nullopt);
    return found.found ? std::optional(found.cell) : std::nullopt;
}

} // namespace

entry_voice_t& entry_voice()
{
    static entry_voice_t voice;
    return voice;
}

std::optional<std::size_t> peeked_room(const battle_generator_t& locate, std::size_t room_count)
{
    if (room_count == 0)
        return std::nullopt;
    battle_generator_t copy = locate;
    return std::size_t(copy.next() % room_count);
}

create_player_result_t create_player(system_t& system, std::int32_t member_id, stratum::cell_pos position,
                                     std::int32_t direction, std::int32_t entry_mode)
{
    const info::unitinf_t* row = info::find_unitinf(member_id);
    if (!row)
        return {};
    const std::shared_ptr<unit::player_unit_t> previous = get_player_unit(system);
    const double previous_hp = previous ? previous->effective_hp() : DBL_MAX;
    const std::int32_t previous_serial = previous ? previous->unit_id : 0;
    const std::shared_ptr<unit::player_unit_t> player =
        unit::make_player(unit::make_unit_init(&system, *system.serial_counter, *row, position.x, position.y,
                                               direction, unit::side_player, battle_seed_source(system),
                                               previous.get()));
    if (!player)
        return {};
    data::change_party_record().player_hp = std::max(std::min(previous_hp, player->effective_hp()), 1.0);
    system.player_cache = player;
    system.units[std::uint32_t(player->unit_id)] = player;
    system.passive_flags_cache.key = 0;

    presentation_t& shown = *system.interface;
    const std::int32_t serial = player->unit_id;
    command_chain_ptr node = make_party_actor(system, *player);
    std::shared_ptr<int> gate;
    if (holds_gate(entry_mode)) {
        // The main chain waits until the change has played to its end.
        gate = std::make_shared<int>(1);
        shown.main_container()->push(shown.wait_watch(gate));
        node = node->push(shown.hide({serial}, false, false, nullptr));
    }
    node = node->push(shown.set_focus_actor(serial));
    node = node->push(shown.callback([weak = std::weak_ptr(system.interface), id = row->id] {
        if (const std::shared_ptr<presentation_t> interface = weak.lock())
            interface->show_player_character(id);
    }));
    if (may_speak(entry_mode) && row->speaks() && take_entry_voice(row->id))
        node = node->push(shown.voice(serial, entry_voice_kind));
    // The new actor is shown in the hug, which then lets go: the held actor drops to its place.
    if (player->hug.in_hug())
        if (const std::shared_ptr<unit::hug_t> hug = relink_player_hug(*player, previous_serial)) {
            node = node->push(shown.resume_hug(hug->held.unit_id, hug->holder.unit_id));
            node = node->push(shown.end_hug(hug->held.unit_id));
        }
    node = push_granted_conditions(system, node, *player);
    node = exchange_companion(system, node, *player, entry_mode);

    data::set_variable(active_member_variable, member_id);
    node = node->push(shown.set_pc_hp(std::min(player->get_hp(), player->get_max_hp()), player->get_max_hp()));
    node = node->push(shown.set_pc_tp(serial, data::party_satiety(), data::party_satiety_max()));
    node = node->push(shown.callback([weak = std::weak_ptr(player)] {
        if (const std::shared_ptr<unit::player_unit_t> unit = weak.lock())
            logic::rules_port().update_markers(*unit);
    }));
    if (gate)
        node = node->push(shown.callback([gate]() mutable { gate.reset(); }));
    return {player, node};
}

set_player_result_t set_player(system_t& system, std::int32_t member_id, stratum::cell_pos position,
                               std::int32_t direction)
{
    const bool chosen = position.x == stratum::unset_coord || position.y == stratum::unset_coord;
    if (direction == -1)
        direction = 4;
    if (chosen) {
        const stratum::stratum_t* floor = system.stratum_holder ? system.stratum_holder->floor() : nullptr;
        const std::optional<std::size_t> room = peeked_room(system.rng_locate, floor ? floor->room_count : 0);
        if (!room) {
            logstream::instance() << "battle\\btSystem(1): error: no room for the player. " << std::hex
                                  << std::uint32_t(member_id) << std::dec << log_endl;
            return {};
        }
        const stratum::cell_box box =
            *room < floor->room_boxes.size() ? floor->room_boxes[*room] : stratum::cell_box{0, 0, 0, 0};
        if (position.x == stratum::unset_coord)
            position.x = box.x0 + (box.x1 - box.x0) / 2;
        if (position.y == stratum::unset_coord)
            position.y = box.y0 + (box.y1 - box.y0) / 2;
        const std::optional<stratum::cell_pos> free = free_chosen_cell(system, member_id, position, direction);
        if (!free) {
            logstream::instance() << "battle\\btSystem(1): error: no free cell for the player. " << std::hex
                                  << std::uint32_t(member_id) << std::dec << log_endl;
            return {};
        }
        position = *free;
    }
    const create_player_result_t made = create_player(system, member_id, position, direction, entry_placement);
    if (!made.unit)
        return {};
    system.handled_cell = stratum::to_grid_no({made.unit->area.x0, made.unit->area.y0});

    set_player_result_t result{true, {}, made.node};
    std::optional<stratum::cell_box> anchor;
    for (const std::int32_t id : valets_to_place()) {
        valet_spawn_t request;
        request.anchor_area = anchor;
        const spawned_valet_t placed = spawn_valet(system, id, request);
        if (!placed.unit)
            continue;
        anchor = placed.unit->area;
        result.valets.emplace(placed.unit, placed.node);
    }
    if (system.arrival_pending) {
        system.arrival_pending = false;
        precreate_valet_actors(system);
        play_arrival(system, made.unit.get());
    }
    return result;
}

} // namespace orvane::battle
