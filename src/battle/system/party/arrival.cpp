#include "battle/system/party/arrival.h"

#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <utility>

namespace orvane::battle {

namespace {

constexpr double mp_gain_delay = 0.25;
constexpr float mp_gain_volume = 1.0f;

std::int32_t arrival_floor_number(const system_t& system)
{
    return system.floor_info ? std::int32_t(system.floor_info->floor_word & 0xFFFF) : 0;
}

} // namespace

void precreate_valet_actors(system_t& system)
{
    for (const auto& [valet_id, valet] : data::unpack_valets())
        if (const info::unitinf_t* row = info::find_unitinf(valet.unit_id))
            system.interface->add_unit_actor(row->image_id());
}

party_status_t party_status_values(const unit::player_unit_t& player)
{
    return {player.get_hp(),     player.get_max_hp(),       data::party_sp(),
            data::party_sp_max(), data::party_satiety(), data::party_satiety_max()};
}

void play_arrival(system_t& system, unit::player_unit_t* player)
{
    presentation_t& shown = *system.interface;
    if (player) {
        const party_status_t now = party_status_values(*player);
        const bool regenerated = std::exchange(system.mp_regenerated, false);
        party_status_t before = now;
        if (regenerated)
            --before.mp;
        const data::level_record_t& level = data::player_level_record();
        command_chain_ptr chain = shown.main_container()->push(shown.update_floor_caption(
            {player->base_race->id, level.level, level.best_level, level.experience, before, arrival_floor_number(system)}));
        chain = chain->push(shown.set_marker_mask(std::int32_t(system.world.combined)));
        chain = chain->push(shown.update_radar(0, data::dungeon_record().marker & 1));
        if (regenerated)
            chain->push(shown.wait(mp_gain_delay))
                ->push(shown.mp_gain(before))
                ->push(shown.set_mp_gauge(now.mp, now.mp_max))
                ->push(shown.sound("sc299", mp_gain_volume));
    }
    queue_party_gauges(system, nullptr);
}

void queue_party_gauges(system_t& system, command_chain_ptr chain)
{
    if (data::maze_flag())
        return;
    presentation_t& shown = *system.interface;
    if (!chain)
        chain = shown.main_container();
    const bool with_player = get_player_unit(system) != nullptr;
    const std::int32_t value = std::int32_t(data::party_record().dp_gauge);
    const bool alone = data::unpack_valets().empty();
    if (alone && !with_player)
        return;
    if (with_player)
        chain = chain->push(shown.party_gauge(value, alone));
    chain->push(shown.refresh_party_gauges());
}

} // namespace orvane::battle
