#include "battle/control/developer_party_commands.h"

#include "battle/presentation/presentation.h"
#include "battle/system/party/party_members.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/party_gauges.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <vector>

namespace orvane::battle {

namespace {

constexpr std::int32_t level_cap_entry = 6;
constexpr std::int32_t default_level_cap = 99;
constexpr std::int32_t full_valet_level = 99;
constexpr std::int32_t smallest_sp_maximum = 2;
constexpr float full_deviltry = 32767.0f;

double shown_hp(const unit::unit_t& unit)
{
    return std::min(unit.get_hp(), unit.get_max_hp());
}

} // namespace

party_commands_t::party_commands_t(system_t& system) : system_(system), ui_(*system.interface) {}

bool party_commands_t::levels_fixed() const
{
    return system_.difficulty && system_.difficulty->forbids_level_changes();
}

void party_commands_t::show_player_hp()
{
    if (const auto player = get_player_unit(system_)) {
        ui_.container()->push(ui_.footer_hp(player->unit_id, shown_hp(*player), player->get_max_hp()));
        ui_.container()->push(ui_.set_pc_hp(shown_hp(*player), player->get_max_hp()));
    }
}

void party_commands_t::show_player_level(std::int32_t level)
{
    ui_.container()->push(ui_.set_pc_level(level));
}

void party_commands_t::recover()
{
    if (const auto player = get_player_unit(system_)) {
        // Every reader clamps these to the maxima.
        unit::party_hp_set(DBL_MAX);
        show_player_hp();
        data::set_sp(INT_MAX);
        ui_.container()->push(ui_.set_mp_gauge(data::party_sp(), data::party_sp_max()));
        data::set_satiety(INT_MAX);
        ui_.container()->push(ui_.set_pc_tp(player->unit_id, data::party_satiety(), data::party_satiety_max(), false));
        data::set_float_gauge(full_deviltry);
        ui_.container()->push(ui_.set_dp_gauge(std::int32_t(unit::party_gauge_of())));
    }
    for_each_valet(system_, [&](unit::valet_unit_t& valet) {
        valet.set_hp(DBL_MAX, false);
        ui_.container()->push(ui_.set_valet_hp(valet.unit_id, shown_hp(valet), valet.get_max_hp()));
        ui_.container()->push(ui_.footer_hp(valet.unit_id, shown_hp(valet), valet.get_max_hp()));
    });
    for (const auto& [member_id, state] : data::party_record().members) {
        if (data::party_member_state(member_id) < 1.0)
            continue;
        const auto on_floor = system_.member_units.find(member_id);
        const auto unit = on_floor != system_.member_units.end() ? on_floor->second.lock() : nullptr;
        if (unit)
            ui_.container()->push(ui_.set_member_hp(member_id, shown_hp(*unit), unit->get_max_hp()));
        else // the record keeps a full member as the largest double
            ui_.container()->push(ui_.set_member_hp(member_id, state.hp, DBL_MAX));
    }
}

void party_commands_t::shift_level(std::int32_t shift)
{
    if (levels_fixed())
        return;
    const auto player = get_player_unit(system_);
    if (!player)
        return;
    const std::int32_t wanted = data::player_level_record().level + shift;
    data::level_result_t result = player->set_level(wanted);
    // The player's unit keeps no level of its own: the record takes the change.
    if (result.code == 0)
        result = data::set_level(data::change_player_level_record(), wanted, data::max_level(0));
    if (result.code != 0)
        show_player_level(result.new_level);
}

void party_commands_t::raise_to_full_levels()
{
    if (levels_fixed())
        return;
    const std::int32_t cap = data::config_int(level_cap_entry, default_level_cap);
    const auto player = get_player_unit(system_);
    data::level_result_t result = player ? player->set_level(cap) : data::level_result_t{};
    if (result.code == 0)
        result = data::set_level(data::change_player_level_record(), cap, cap);
    if (result.code != 0)
        show_player_level(result.new_level);
    for_each_valet(system_, [&](unit::valet_unit_t& valet) {
        if (valet.set_level(full_valet_level).code != 0)
            ui_.container()->push(ui_.set_valet_level(valet.member_id, valet.level()));
    });
    std::vector<std::int32_t> member_ids;
    for (const auto& entry : data::unpack_valets())
        member_ids.push_back(entry.first);
    for (const std::int32_t member_id : member_ids) {
        data::valet_record_t* changed = data::change_valet(member_id);
        if (!changed || data::set_level(changed->level, full_valet_level, data::valet_level_cap()).code == 0)
            continue;
        data::note_best_level(*changed);
        ui_.container()->push(ui_.set_valet_level(member_id, changed->level.level));
    }
}

void party_commands_t::make_dying()
{
    unit::party_hp_set(1.0);
    show_player_hp();
}

void party_commands_t::make_barely_alive()
{
    for_each_valet(system_, [&](unit::valet_unit_t& valet) {
        valet.set_hp(1.0, false);
        ui_.container()->push(ui_.footer_hp(valet.unit_id, shown_hp(valet), valet.get_max_hp()));
        ui_.container()->push(ui_.set_valet_hp(valet.unit_id, shown_hp(valet), valet.get_max_hp()));
    });
}

void party_commands_t::make_flabby()
{
    if (!get_player_unit(system_))
        return;
    data::set_sp(0);
    ui_.container()->push(ui_.set_mp_gauge(data::party_sp(), data::party_sp_max()));
}

void party_commands_t::deny_deviltry()
{
    if (!get_player_unit(system_) || unit::party_gauge_of() <= 0.0f)
        return;
    data::set_float_gauge(0.0f);
    ui_.container()->push(ui_.set_dp_gauge(std::int32_t(unit::party_gauge_of())));
}

void party_commands_t::make_hungry()
{
    const auto player = get_player_unit(system_);
    if (!player)
        return;
    data::set_satiety(0);
    // The hungry pose starts again, so the change shows.
    ui_.container()->push(ui_.set_pc_tp(player->unit_id, data::party_satiety(), data::party_satiety_max(), true));
}

void party_commands_t::change_sp_maximum(std::int32_t delta)
{
    if (!get_player_unit(system_))
        return;
    const std::int32_t sp = data::party_sp();
    const std::int32_t maximum = data::get_variable(data::var_sp_max) + delta;
    data::set_variable(data::var_sp_max, delta < 0 ? std::max(maximum, smallest_sp_maximum) : maximum);
    data::set_sp(sp);
    ui_.container()->push(ui_.set_mp_gauge(data::party_sp(), data::party_sp_max()));
}

} // namespace orvane::battle
