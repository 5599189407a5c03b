#include "battle/logic/effects/companions/monster_calls.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/sight_batch.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/spawning.h"
#include "battle/system/population/summoning.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"
#include "foundation/runtime/numeric.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ios>
#include <map>
#include <tuple>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t no_limit = INT_MAX;
constexpr std::int32_t deliverable_key_bit = 1 << 23;
constexpr std::int32_t lowest_level = 1;
constexpr std::int32_t highest_level = 99;
// Limited sight: the radar dims to this level while the batch is flushed.
constexpr std::int32_t limited_sight_blind_level = 2;
// A new unit the player's sight hides fades in.
constexpr std::int32_t hidden_arrival_style = act::arrival_style::fade_in;
// How the summoned units appear; the call's and the summon's drop in.
constexpr std::int32_t called_arrival_style = act::arrival_style::drop_in;
constexpr std::uint8_t called_arrival_flag = 1;

using kinds_t = std::vector<const info::unitinf_t*>;

struct summon_cell_t {
    stratum::cell_pos cell;
    std::int32_t facing;
    bool operator==(const summon_cell_t&) const = default;
    bool operator<(const summon_cell_t& other) const
    {
        return std::tie(cell.x, cell.y, facing) < std::tie(other.cell.x, other.cell.y, other.facing);
    }
};

void report_entry(const info::skillinf_t& row, std::int32_t id, const char* fault)
{
    logstream::instance() << "battle\\btLogic: error: summon row " << std::hex << std::uint32_t(row.id) << std::dec
                          << ": unit " << id << " " << fault << "; nothing comes for it" << log_endl;
}

// The "deliverable" kinds: tier `tier` (one table), or each tier in turn (`tier` unset).
void draw_deliverable(const info::skillinf_t& row, Xorshift::xorshift_t<64>& draws, std::optional<std::size_t> tier,
                      std::int32_t wanted, std::int32_t& draws_left, kinds_t& kinds)
{
    const ovd::value_t& node = data::param_node(row.id & ~deliverable_key_bit);
    const auto* tiers = node["deliverable"].elements();
    const std::size_t tier_count = tiers ? tiers->size() : 0;
    if (!tier && tier_count == 0)
        return;
    data::deliverable_list_t table;
    if (tier)
        table = data::deliverable_weights(node, *tier);
    for (std::size_t i = 0; std::int32_t(kinds.size()) < wanted && draws_left > 0; ++i, --draws_left) {
        if (!tier && i < tier_count)
            table = data::deliverable_weights(node, i);
        if (table.entries.empty())
            continue;
        std::vector<weighted_entry_t<std::int32_t>> entries;
        for (const data::deliverable_t& entry : table.entries)
            entries.push_back({entry.weight, entry.unit_id});
        const std::int32_t id = random_weighted_index(draws, std::span<const weighted_entry_t<std::int32_t>>(entries),
                                                      table.total);
        if (const info::unitinf_t* kind = summonable_row(row, id))
            kinds.push_back(kind);
    }
}

kinds_t summoned_kinds(system_t& system, const info::skillinf_t& row, ai_t& ai)
{
    const std::int32_t source = set_or_zero(row.param);
    const std::int32_t wanted = set_or_zero(row.values[1]);
    std::int32_t draws_left = 2 * std::max(wanted, 0) + 10;
    kinds_t kinds;
    if (source > 0) {
        if (const info::unitinf_t* kind = summonable_row(row, source))
            kinds.assign(std::size_t(std::max(wanted, 0)), kind);
    } else if (source == -1 || source == -2) {
        Xorshift::xorshift_t<64> draws = ai.random_2;
        ai.random_2.next();
        draw_deliverable(row, draws, source == -1 ? std::optional<std::size_t>(ai.summon_count) : std::nullopt,
                         wanted, draws_left, kinds);
    } else {
        for (; std::int32_t(kinds.size()) < wanted && draws_left > 0; --draws_left)
            if (const race_pick_t pick = pick_race_unit(system); pick.row)
                kinds.push_back(pick.row);
    }
    return kinds;
}

// The cells at the distance and one beyond in each direction of every anchor, facing it.
std::vector<summon_cell_t> cells_round_anchors(system_t& system, std::int32_t distance)
{
    std::vector<std::shared_ptr<unit::unit_t>> anchors;
    if (std::shared_ptr<unit::player_unit_t> player = get_player_unit(system))
        anchors.push_back(std::move(player));
    system.visit_tracked_units([&](unit::unit_t& unit) { anchors.push_back(shared_unit(unit)); });
    std::vector<summon_cell_t> cells;
    for (const std::shared_ptr<unit::unit_t>& anchor : anchors)
        for (std::int32_t dir = 0; dir < 8; ++dir) {
            const stratum::cell_pos step = stratum::direction_vector(dir);
            for (const std::int32_t reach : {distance, distance + 1})
                cells.push_back({{anchor->area.x0 + step.x * reach, anchor->area.y0 + step.y * reach}, (dir + 4) % 8});
        }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::int32_t summon_level(const system_t& system, const info::skillinf_t& row)
{
    std::int32_t level = set_or_zero(row.values[0]);
    if (level <= 0 && system.floor_info)
        level += system.floor_info->floor_extra;
    const double factor = is_set(double(row.reals[0])) ? double(row.reals[0]) : 1.0;
    const double scaled = round_half_even(double(level) * factor);
    return std::int32_t(std::clamp(scaled, double(lowest_level), double(highest_level)));
}

} // namespace

const info::unitinf_t* summonable_row(const info::skillinf_t& row, std::int32_t id)
{
    const info::unitinf_t* kind = info::find_unitinf(id);
    if (!kind)
        report_entry(row, id, "has no row");
    else if (kind->kind != 1)
        report_entry(row, id, "is no unit");
    return kind && kind->kind == 1 ? kind : nullptr;
}

bool base_call_t::target_accepts(const act::subject_t& subject, const unit_state_t& target)
{
    return subject.hit_level == 2 && target.unit->get_hp() >= 1.0 && !inert_by_row(*target.unit);
}

unit::npc_unit_t* base_call_t::summoner() const
{
    return dynamic_cast<unit::npc_unit_t*>(actor->unit.get());
}

bool base_call_t::announce_arrivals(const std::vector<std::shared_ptr<unit::unit_t>>& units, bool may_act,
                                    std::int32_t style, std::uint8_t flag, std::shared_ptr<void> extra)
{
    if (units.empty())
        return false;
    // The hide records the player's sight made for the new units, by serial.
    std::map<std::int32_t, std::weak_ptr<void>> hidden;
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(*system);
    if (player && player->pc().sight_handle) {
        pc_t& pc = player->pc();
        scoped_t seen;
        seen.blind = &pc;
        for (const std::shared_ptr<unit::unit_t>& unit : units)
            turn_rules().update_sight_of(*player, *unit, std::int32_t(*pc.sight_handle), seen);
        for (const scoped_t::hide_entry_t& hide : seen.hides)
            if (!hide.handle.expired())
                hidden[hide.unit_id] = hide.handle;
        emit_discard_orders(*order, seen, 0, limited_sight_blind_level, false);
    }
    for (const std::shared_ptr<unit::unit_t>& unit : units) {
        if (dynamic_cast<unit::npc_unit_t*>(unit.get())) {
            ai_t& ai = unit->ai();
            if (!may_act)
                ai.turn_hold_1 = ai.turn_hold_2 = ai.turn_hold_3 = ai.turn_hold_4 = true;
            ai.effect_hold = true;
        }
        const auto record = hidden.find(unit->unit_id);
        act::add_actor_t& actor = append_suborder(
            *order, std::make_unique<act::add_actor_t>(unit, unit->unit_id, unit->get_hp(), unit->get_max_hp(),
                                                       unit->sorted_condition_ids(), reaction_auras(*unit),
                                                       record != hidden.end() ? hidden_arrival_style : style, flag));
        actor.released.push_back(extra);
        if (record != hidden.end())
            actor.hide_record = record->second;
    }
    return true;
}

void base_call_t::tell_arrivals()
{
    push_show_log<4>(*order, narrow_text(get_bt_text_plain(arrival_text, 0)));
}

bool call_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!target_accepts(subject, target))
        return false;
    const unit::unit_t& called_to = *target.unit;
    const double rate = is_set(double(row->reals[0])) ? double(row->reals[0]) : 0.0;
    const std::vector<std::shared_ptr<unit::unit_t>> units =
        summon_units(*system, {called_to.area.x0, called_to.area.y0}, called_to.dir, set_or_zero(row->param), true,
                     rate);
    if (announce_arrivals(units, set_or_zero(row->values[0]) != 0, called_arrival_style, called_arrival_flag, nullptr))
        tell_arrivals();
    if (names_target_object(command))
        subject.ids.push_back(voice::chosen_target);
    return true;
}

bool e_summon_t::run(act::subject_t& subject, unit_state_t& target)
{
    if (!target_accepts(subject, target))
        return false;
    unit::npc_unit_t* user = summoner();
    if (!user)
        return false;
    ai_t& ai = user->ai();
    const kinds_t kinds = summoned_kinds(*system, *row, ai);
    ++ai.summon_count;
    if (kinds.empty())
        return false;
    std::vector<summon_cell_t> cells = cells_round_anchors(*system, set_or_zero(row->values[3]));
    if (cells.empty())
        return false;
    std::vector<summon_cell_t> free;
    const placement_request_t first_kind = placement_request(*system, *kinds.front(), false);
    std::ranges::copy_if(cells, std::back_inserter(free),
                         [&](const summon_cell_t& cell) { return rules_port().is_free_spot(cell.cell, first_kind); });
    if (!free.empty())
        cells = std::move(free);
    Xorshift::xorshift_t<32>& spawn_stream = data::change_dungeon_record().stream(data::stream_t::spawn);
    shuffle_forward(spawn_stream, std::span(cells));
    const std::vector<summon_cell_t> shuffled = cells;
    while (cells.size() < kinds.size()) {
        std::vector<summon_cell_t> more = shuffled;
        shuffle_forward(spawn_stream, std::span(more));
        cells.insert(cells.end(), more.begin(), more.end());
    }

    const std::int32_t level = summon_level(*system, *row);
    std::vector<std::shared_ptr<unit::unit_t>> units;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const info::unitinf_t& kind = *kinds[k];
        const summon_cell_t& at = cells[k];
        const cell_search_t found =
            rules_port().find_adjacent_cell(at.cell, at.facing, placement_request(*system, kind, false), 0, std::nullopt);
        if (!found.found) {
            report_entry(*row, kind.id, "finds no free cell");
            continue;
        }
        spawn_request_t request;
        request.position = found.cell;
        request.direction = at.facing;
        request.level = level;
        request.no_actor = true; // the arrival's suborder makes it
        if (spawned_unit_t spawned = spawn_units(*system, &kind, request); spawned.unit)
            units.push_back(std::move(spawned.unit));
    }
    if (announce_arrivals(units, false, called_arrival_style, called_arrival_flag, nullptr))
        tell_arrivals();
    return true;
}

std::int32_t judge_e_summon(unit::unit_t& user, const unit::unit_t&, const info::skillinf_t& row)
{
    const std::int32_t limit = row.values[2];
    if (!is_set(limit) || limit == no_limit)
        return 0;
    std::int32_t enemies = 0;
    for (const auto& [serial, object] : user.system->units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
            unit && hostile_bits(*unit) != 0 && !inert_by_row(*unit) && unit->get_hp() >= 1.0)
            ++enemies;
    return enemies > limit ? 2 : 0;
}

} // namespace orvane::battle::logic
