#include "battle/camp_io/floor_io.h"

#include "battle/act/playback/log.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/control/main.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/scaled_values.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/items/item_list.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"
#include "data/rules/deviltry.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t no_pass_kind = 37;
constexpr std::int32_t curse_lift_kind = 107;
constexpr std::int32_t standing_unit_kind = 1;
constexpr D3DCOLOR player_cell_colour = 0xFFFFFF00;

std::int32_t sp_maximum()
{
    return data::get_variable(data::var_sp_max);
}

// The party's SP within [0, the maximum]; never below 0, also for a negative maximum.
std::int32_t shown_sp()
{
    return std::clamp(data::party_record().sp, 0, std::max(sp_maximum(), 0));
}

} // namespace

io_t::io_t(system_t& system, main_t& main) : system_(&system), main_(&main), floor_life_(system.weak_self())
{
    ++act::log_sequence;
}

std::shared_ptr<io_t> io_t::create(std::int32_t /*mode*/)
{
    system_t* system = current_system();
    if (!system)
        return {};
    main_t* main = floor_controller(*system).get();
    if (!main)
        return {};
    return std::make_shared<io_t>(*system, *main);
}

bool io_t::floor_live() const
{
    if (floor_life_.expired() || current_system() != system_)
        return false;
    const std::shared_ptr<floor_controller_t> controller = system_->controller.lock();
    return controller && controller.get() == static_cast<floor_controller_t*>(main_);
}

std::shared_ptr<unit::player_unit_t> io_t::player() const
{
    return floor_live() ? get_player_unit(*system_) : nullptr;
}

bool io_t::in_dungeon()
{
    return floor_live() || data::io_t::in_dungeon();
}

bool io_t::no_loss_effect()
{
    return floor_live() ? !system_->world.loss : data::io_t::no_loss_effect();
}

bool io_t::has_passive37()
{
    const auto unit = player();
    return unit && unit->has_passive_kind(no_pass_kind);
}

bool io_t::init_floor_flag()
{
    return floor_live() ? data::maze_flag() : data::io_t::init_floor_flag();
}

bool io_t::can_save()
{
    if (!floor_live())
        return data::io_t::can_save();
    return data::saving_switch() != 0 || !system_->save_disabled;
}

camp::hp_t io_t::get_hp()
{
    const auto unit = player();
    if (!unit)
        return floor_live() ? camp::hp_t{0.0, std::max(0.0, data::party_record().player_hp)} : data::io_t::get_hp();
    const double maximum = unit->get_max_hp();
    const double hp = unit->get_hp();
    return {hp >= 1.0 ? std::min(hp, maximum) : 0.0, maximum};
}

camp::sp_t io_t::get_sp()
{
    if (!player())
        return floor_live() ? camp::sp_t{0, shown_sp()} : data::io_t::get_sp();
    return {shown_sp(), sp_maximum()};
}

camp::stat_block_t io_t::get_base_params()
{
    const auto unit = player();
    return unit ? unit->base_params() : data::io_t::get_base_params();
}

std::vector<std::int32_t> io_t::valet_ids()
{
    std::vector<std::int32_t> ids;
    if (!floor_live())
        return ids;
    for (const auto& [serial, object] : system_->units) {
        const auto* valet = dynamic_cast<const unit::valet_unit_t*>(object.get());
        if (valet && (valet->side_flags & unit::side_companion))
            ids.push_back(valet->member_id);
    }
    return ids;
}

std::int32_t io_t::valet_count()
{
    return std::int32_t(valet_ids().size());
}

std::vector<camp::member_record_t> io_t::party_members()
{
    std::vector<camp::member_record_t> members;
    if (!floor_live())
        return data::io_t::party_members();
    for (const auto& [id, record] : data::unpack_valets())
        members.push_back({id, &record, {}, id, is_unit_alive(*system_, id, true)});
    return members;
}

bool io_t::is_member_alive(std::int32_t id)
{
    return floor_live() ? is_unit_alive(*system_, id, true) : data::io_t::is_member_alive(id);
}

std::vector<camp::skill_entry_t> io_t::skill_entries()
{
    const auto unit = player();
    if (!unit)
        return floor_live() ? std::vector<camp::skill_entry_t>{} : data::io_t::skill_entries();
    std::vector<camp::skill_entry_t> entries;
    for (const unit::skill_list_entry_t& element : unit->skill_list())
        entries.push_back({info::find_skillinf_by_key(element.entry->skill_id), element.entry->value, 1});
    data::append_level_skill_entries(entries, data::player_level_record().level);
    return entries;
}

std::vector<const info::deviltryinf_t*> io_t::deviltry_entries()
{
    // Built on first use: a floor where no deviltry point has moved yet has none cached.
    if (!player())
        return {};
    return deviltry_index(*system_).entries();
}

std::vector<info::passive_pick_t> io_t::level_passive_rows()
{
    if (!floor_live())
        return data::io_t::level_passive_rows();
    const std::int32_t level = data::player_level_record().level;
    if (system_->level_rows_level != level) {
        system_->level_rows = data::io_t::level_passive_rows();
        system_->level_rows_level = level;
    }
    return system_->level_rows;
}

info::map_of_sets_t io_t::level_passives()
{
    if (!floor_live())
        return data::io_t::level_passives();
    system_->level_passives.refresh(data::player_level_record().level);
    return system_->level_passives.pairs;
}

camp::handle_t io_t::mark_player_cell()
{
    const auto unit = player();
    stratum::stratum_t* floor = unit ? system_->stratum_holder->floor() : nullptr;
    if (!floor)
        return {};
    const stratum::cell_pos cell{unit->area.x0, unit->area.y0};
    return floor->cell_outlines(std::span(&cell, 1), player_cell_colour);
}

bool io_t::has_player()
{
    return player() != nullptr;
}

bool io_t::can_revive_valet(std::int32_t id)
{
    if (!player() || is_unit_alive(*system_, id, true))
        return false;
    const info::unitinf_t* row = info::find_unitinf(id);
    return row && row->kind == standing_unit_kind && data::unpack_valets().contains(id);
}

bool io_t::item_usable_at(std::int32_t index)
{
    if (!floor_live())
        return data::io_t::item_usable_at(index);
    const data::item_t* slot = inventory_slot_at(index);
    return slot && !slot->is_worn_cursed() && slot->row;
}

void io_t::notice(const std::string& text, std::int32_t /*argument*/)
{
    if (!floor_live())
        return;
    if (auto box = system_->interface->notice_box(string_t(std::string_view(text))))
        main_->blockers.push_back(box);
}

void io_t::log_after_presentation(const std::string& message)
{
    if (!floor_live())
        return;
    presentation_t& ui = *system_->interface;
    ui.join_tails()->push(ui.log_ex(act::log_sequence, string_t(std::string_view(message)), {}));
}

camp::result_id io_t::open_manual(const input_t& input, std::int32_t unused)
{
    if (!floor_live())
        return data::io_t::open_manual(input, unused);
    main_->open_manual(input);
    return camp::turn_started;
}

camp::stat_block_t io_t::get_passive_bonuses(const camp::stat_block_t& base)
{
    const auto unit = player();
    if (!unit)
        return data::io_t::get_passive_bonuses(base);
    camp::stat_block_t bonuses{};
    unit->passive_bonuses(bonuses, base);
    return bonuses;
}

bool io_t::has_passive107()
{
    if (!floor_live())
        return data::io_t::has_passive107();
    const auto unit = player();
    return unit && unit->has_passive_kind(curse_lift_kind);
}

} // namespace orvane::battle
