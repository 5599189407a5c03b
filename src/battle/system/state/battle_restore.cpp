#include "battle/system/state/battle_restore.h"

#include "battle/logic/commands/controllers.h"
#include "battle/stratum/grid_world.h"
#include "battle/stratum/stratum.h"
#include "battle/system/population/actors.h"
#include "battle/system/party/arrival.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/state/battle_state.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/system/floors/floor_time.h"
#include "battle/system/party/party_members.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/world/system.h"
#include "battle/unit/loaders.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "core/field_camera.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"

#include <utility>

namespace orvane::battle {

namespace {

// The player's companion comes back with the player when the player has this passive kind.
constexpr std::int32_t companion_passive_kind = 156;

// The layout style of a generated floor by its floor type.
std::int32_t restored_layout_style(std::uint32_t floor_word)
{
    switch (floor_type_of(floor_word)) {
    case monster_floor:
    case event_floor: return 2;
    case boss_floor: return 1;
    default: return 0;
    }
}

void refuse(const char* why)
{
    logstream::instance() << "battle\\restore(1): error: restore. the saved floor cannot be rebuilt: " << why
                          << log_endl;
}

// Steps 7 and 8: the floor of the game variables, built again as the document says.
bool rebuild_floor(system_t& system, const stratum_source_t& source)
{
    floor_info_t& floor = *system.floor_info;
    floor.floor_word = std::uint32_t(data::get_variable(data::var_floor_word));
    floor.floor_id = data::get_variable(data::var_floor_id);
    floor.floor_extra = data::get_variable(data::var_floor_level);
    floor.floor_row = info::find_floor(floor.floor_id);
    system.clear_reference_floors();
    if (source.kind == stratum_source_t::generated)
        return system.load_random_layout(restored_layout_style(floor.floor_word), source.rank, source.name, source.ver,
                                         true);
    return system.load_fixed_layout(source.x, source.z, source.name, source.ver, true);
}

const info::unitinf_t* element_row(const ovd::value_t& element)
{
    const std::int32_t race = unit::read_race_id(element, 0);
    const info::unitinf_t* row = info::find_unitinf(race);
    if (!row)
        logstream::instance() << "battle\\restore(2): warning: restore. no unit row " << std::hex << std::uint32_t(race)
                              << std::dec << "; the saved object is skipped." << log_endl;
    return row;
}

// Steps 11-13: the units and the floor objects with new serials; old serial -> new serial.
unit::serial_map_t load_objects(system_t& system, const ovd::value_t& document)
{
    unit::serial_map_t serials;
    std::vector<std::shared_ptr<unit::valet_unit_t>> party;
    const ovd::value_t& units = document["units"];
    for (std::size_t i = 0; i < units.size() && units.is_array(); ++i) {
        const info::unitinf_t* row = element_row(units[i]);
        std::shared_ptr<unit::unit_t> made =
            row ? unit::load_unit(&system, *system.serial_counter, *row, units[i]) : nullptr;
        if (!made)
            continue;
        serials[unit::read_unit_id(units[i], 0)] = made->unit_id;
        if (auto player = std::dynamic_pointer_cast<unit::player_unit_t>(made))
            system.player_cache = player;
        else if (auto valet = std::dynamic_pointer_cast<unit::valet_unit_t>(made))
            party.push_back(valet);
        system.units[std::uint32_t(made->unit_id)] = made;
    }
    register_members(system, std::move(party));
    const ovd::value_t& lowers = document["lowers"];
    for (std::size_t i = 0; i < lowers.size() && lowers.is_array(); ++i) {
        const info::unitinf_t* row = element_row(lowers[i]);
        std::shared_ptr<unit::lower_t> made =
            row ? unit::load_lower(&system, *system.serial_counter, *row, lowers[i]) : nullptr;
        if (!made)
            continue;
        serials[unit::read_unit_id(lowers[i], 0)] = made->unit_id;
        system.lowers.add(std::move(made));
    }
    return serials;
}

// Steps 14-16: references, markers and the "hi" queue through the serial map.
void relink_objects(system_t& system, const unit::serial_map_t& serials, const std::set<std::uint32_t>& markers)
{
    for (const auto& [serial, object] : system.units)
        object->relink(serials);
    for (const lower_map_t::entry_t& entry : system.lowers.entries)
        entry.lower->relink(serials);
    system.restored_markers = std::make_unique<std::set<std::uint32_t>>();
    for (const std::uint32_t old : markers)
        if (const auto found = serials.find(std::int32_t(old)); found != serials.end())
            system.restored_markers->insert(std::uint32_t(found->second));
    // The floor's first presentation pass, which hands the markers to the actors, is still to run
    // (the floor's run start runs it); without it a save after the load would know none of them.
    system.pending_start = std::make_shared<int>(0);
    if (system.wake_queue)
        for (std::int32_t& serial : *system.wake_queue) {
            const auto found = serials.find(serial);
            serial = found != serials.end() ? found->second : 0;
        }
}

// The camera settled on the player's cell at once, and the actor in focus.
void focus_player(system_t& system, const unit::unit_t& player)
{
    const D3DXVECTOR3 point = stratum::grid_no_to_world(stratum::to_grid_no({player.area.x0, player.area.y0}));
    core::field_state_t& field = system.implement->field;
    const auto& rates = field.live.follow_rates;
    system.implement->set_look_at(point.x, point.y, point.z, {rates[0], rates[1], rates[2]});
    core::damp_camera(field.live.camera, *field.target_camera, field.live.follow_rates, 0.0);
    system.interface->main_container()->push(system.interface->set_focus_actor(player.unit_id));
}

// Steps 17-22: every unit's and floor object's actor, hidden units, the player's focus, hugs,
// the companion, the world stop and the satiety display.
void present_floor(system_t& system, const ovd::value_t& document)
{
    presentation_t& shown = *system.interface;
    const command_chain_ptr driver = shown.main_container();
    std::vector<std::pair<std::int32_t, std::int32_t>> hugs;
    std::shared_ptr<unit::player_unit_t> player;
    for (const auto& [serial, object] : system.units) {
        auto unit = std::dynamic_pointer_cast<unit::unit_t>(object);
        if (!unit)
            continue;
        driver->push(unit_actor_command(system, *unit, setup_restore));
        // A hidden unit comes back holding the hide token that keeps its actor hidden, so that
        // its reveal shows it again.
        if (auto* npc = dynamic_cast<unit::npc_unit_t*>(unit.get());
            npc && npc->ai_controller && npc->ai_controller->hidden) {
            if (!npc->hide_token)
                npc->hide_token = std::make_shared<int>(0);
            driver->push(shown.hide(unit->unit_id, fade_request_t{npc->hide_token, true, false, -1}));
        }
        if (unit->side_flags & unit::side_player) {
            focus_player(system, *unit);
            player = std::dynamic_pointer_cast<unit::player_unit_t>(unit);
        }
        if (const std::shared_ptr<unit::hug_t>& hug = unit->hug.owned)
            hugs.emplace_back(unit->unit_id, hug->held.unit_id);
        if (unit->side_flags & unit::side_strong_foe)
            system.active_stack.push_back(unit);
    }
    for (const auto& [holder, held] : hugs)
        if (system.units.contains(std::uint32_t(holder)) && system.units.contains(std::uint32_t(held)))
            driver->push(shown.begin_hug(holder, held));
    if (player && player->has_passive_kind(companion_passive_kind))
        if (const std::int32_t companion = paired_companion_id(player->race->id))
            build_player_actors(system, companion, {false, false, 1}, nullptr, setup_restore);
    for (const lower_map_t::entry_t& entry : system.lowers.entries)
        driver->push(lower_actor_command(system, *entry.lower, setup_restore));
    if (const ovd::value_t& stopped = document["stw"]; stopped.is_array() && stopped.size() > 0)
        driver->push(shown.show_world_stopped());
    if (player)
        driver->push(shown.set_pc_tp(player->unit_id, data::party_satiety(), data::party_satiety_max()));
}

// Step 23: the arrival, played once.
void present_arrival(system_t& system)
{
    if (!system.arrival_pending)
        return;
    system.arrival_pending = false;
    system.mp_regenerated = false;
    precreate_valet_actors(system);
    play_arrival(system, system.player_cache.lock().get());
    presentation_t& shown = *system.interface;
    if (system.world.loss)
        shown.main_container()->push(shown.show_loss(true, true));
    if (system.world.dkfh)
        shown.main_container()->push(shown.show_darkness(*system.world.dkfh));
}

} // namespace

bool restore(system_t& system, const ovd::value_t& document)
{
    const ovd::value_t& stratum = document["stratum"];
    if (!stratum.is_object()) {
        refuse("it has no floor description");
        return false;
    }
    const stratum_source_t source = read_stratum_source(stratum);
    if (source.kind != stratum_source_t::generated && source.kind != stratum_source_t::single_room) {
        refuse("its floor description is of an unknown type");
        return false;
    }
    system.stratum_source.reset();
    read_state(system, document);
    if (!rebuild_floor(system, source)) {
        refuse("its floor was not built");
        return false;
    }
    read_record_state(system, document);

    std::set<std::uint32_t> markers;
    const ovd::binary_t marked = document["marker"].view().as_binary();
    system.interface->restore_markers(marked.ok ? std::span(marked.first, marked.end) : std::span<const std::uint8_t>{},
                                      markers);
    if (const ovd::binary_t radar = document["radar"].view().as_binary(); radar.ok)
        system.stratum_holder->floor()->restore_layout({radar.first, radar.end});
    const unit::serial_map_t serials = load_objects(system, document);
    relink_objects(system, serials, markers);
    present_floor(system, document);
    present_arrival(system);
    system.last_check_ex_turns = system.ex_turns;
    system.time_base = 0;
    check_floor_time(system, true);
    apply_floor_reveals(system);
    return true;
}

bool restore_saved_floor()
{
    std::vector<std::uint8_t> bytes = data::game_record().battle.encoded();
    if (bytes.empty())
        return false;
    data::game_record().battle.reset();
    if (!initialize(false, false)) {
        release_process();
        return false;
    }
    const ovd::value_t document = ovd::decode(bytes.data(), bytes.data() + bytes.size(), false);
    system_t* system = current_system();
    if (document.is_object() && system && restore(*system, document))
        return true;
    if (!document.is_object())
        logstream::instance() << "battle\\restore(1): error: restore. the saved floor is damaged." << log_endl;
    release_process();
    return false;
}

} // namespace orvane::battle
