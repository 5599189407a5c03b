#include "battle/control/floor_dump.h"

#include "battle/control/dump_writer.h"
#include "battle/control/exit_codes.h"
#include "battle/logic/commands/controllers.h"
#include "battle/presentation/presentation.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "battle/unit/party_gauges.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/valet_unit.h"
#include "data/items/item_list.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/rules/floor_candidates.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

namespace orvane::battle {

namespace {

constexpr std::string_view rule = "-------------------------";
constexpr data::name_format_t dump_name_format{0, 5, 10, 3, 8, 0, 0, 0};
constexpr data::name_format_t carried_name_format{0, 5, 10, 3, 8, 0, 0, 1};
constexpr std::int32_t table_name_group = 1;
constexpr std::uint32_t mutant_bits = 0x400 | 0x004 | 0x008;

void write_cell(std::ostream& out, std::int32_t x, std::int32_t y)
{
    out << '(' << x << ',' << y << ')';
}

// A cell number of the floor; one outside it gives both coordinates unset.
void write_grid_cell(std::ostream& out, stratum::grid_no cell)
{
    const bool inside = cell >= 0 && std::uint32_t(cell) < stratum::grid_cell_count && stratum::grid_width != 0;
    const std::int32_t width = std::int32_t(stratum::grid_width);
    write_cell(out, inside ? cell % width : stratum::unset_coord, inside ? cell / width : stratum::unset_coord);
}

void write_facing(std::ostream& out, std::int32_t facing)
{
    static constexpr const char* names[] = {"North", "NE", "East", "SE", "South", "SW", "West", "NW"};
    if (facing >= 0 && facing < 8)
        out << names[facing];
    else if (facing == -1)
        out << "Unknown";
    else
        out << facing;
}

// The player first, then companions by order, then every other unit; a demon companion would
// come after every other unit (none is told apart yet); equal places by table id.
std::tuple<int, std::int32_t, std::int32_t> unit_place(const unit::unit_t& unit)
{
    if (unit.side_flags & unit::side_player)
        return {0, 0, unit.race->id};
    if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&unit))
        return {1, valet->chain_order, unit.race->id};
    return {2, 0, unit.race->id};
}

// The items a developer looks for first: those whose row lists them, and what the player wears.
void write_party_items(dump_writer_t& dump, std::int32_t player_id)
{
    for (const data::item_t& slot : data::item_list_t::unpack(data::item_list_id::inventory).slots)
        if (slot.row && (slot.row->developer_list() || ((slot.flags & 1) && slot.owner() == player_id))) {
            dump.out() << platform::text::utf16_to_cp932(slot.compose_name(dump_name_format));
            dump.end_line();
        }
}

void write_player_gauges(std::ostream& out)
{
    const std::int32_t sp_max = data::get_variable(data::var_sp_max);
    out << " MP:" << std::clamp(data::party_sp(), 0, std::max(sp_max, 0)) << '/' << sp_max;
    out << " TP:" << data::party_satiety() << '/' << data::party_satiety_max();
    out << " DP:" << unit::party_gauge_of() << '/' << info::deviltry_cap();
}

void write_companion_state(std::ostream& out, const unit::valet_unit_t& valet)
{
    const bool alive = data::party_member_state(valet.member_id) >= 1.0;
    if (data::active_valets().contains(valet.member_id) && alive)
        out << " active";
    else if (valet.member_id != 0 && data::find_valet(valet.member_id))
        out << " inactive";
    else
        out << " ungained";
}

void write_carried_items(std::ostream& out, const unit::enemy_unit_t& enemy)
{
    const std::deque<data::item_t>& carried = enemy.state().carried;
    if (carried.empty())
        return;
    out << " item:";
    for (std::size_t i = 0; i < carried.size(); ++i)
        out << (i ? "," : "") << platform::text::utf16_to_cp932(carried[i].compose_name(carried_name_format));
}

// The positions the unit's controller remembers, when it has one that does.
void write_history(std::ostream& out, const unit::unit_t& unit)
{
    const logic::log_t* controller = unit.ai_controller ? unit.ai_controller.get()
                                     : unit.pc_controller ? static_cast<const logic::log_t*>(unit.pc_controller.get())
                                                          : unit.log_controller.get();
    if (!controller || controller->trail.empty())
        return;
    out << " history:";
    for (std::size_t i = 0; i < controller->trail.size(); ++i) {
        out << (i ? "," : "");
        write_grid_cell(out, controller->trail[i]);
    }
}

void write_unit_line(dump_writer_t& dump, const unit::unit_t& unit)
{
    std::ostream& out = dump.out();
    const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&unit);
    const bool is_player = unit.side_flags & unit::side_player;
    out << unit.label().view() << " Pos:";
    write_cell(out, unit.area.x0, unit.area.y0);
    out << ',';
    write_facing(out, unit.dir);
    out << " Lv:" << unit.level() << " HP:" << unit.effective_hp() << '/' << unit.get_max_hp();
    if (is_player)
        write_player_gauges(out);
    const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(&unit);
    if (valet)
        out << " order:" << valet->chain_order;
    if (enemy)
        write_carried_items(out, *enemy);
    std::vector<std::int32_t> conditions = unit.sorted_condition_ids();
    conditions.erase(std::unique(conditions.begin(), conditions.end()), conditions.end());
    if (!conditions.empty()) {
        out << " condition:";
        for (std::size_t i = 0; i < conditions.size(); ++i)
            out << (i ? "," : "") << get_bt_text(table_name_group, conditions[i]).view();
    }
    write_history(out, unit);
    if (is_player)
        out << " Money:" << data::get_variable(data::var_money);
    else if (enemy && enemy->state().stored_set && enemy->state().stored_amount > 0)
        out << " Money:" << enemy->state().stored_amount;
    if (unit.side_flags & mutant_bits) {
        out << " mutant";
        if (unit.side_flags & (0x004 | 0x008))
            out << "(f)";
        if (unit.side_flags & 0x800)
            out << "(i)";
    }
    if (unit.side_flags & unit::side_strong_foe)
        out << " boss";
    if (valet)
        write_companion_state(out, *valet);
    dump.end_line();
}

void write_units(dump_writer_t& dump, system_t& system)
{
    std::vector<const unit::unit_t*> units;
    for (const auto& [serial, object] : system.units)
        if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get()))
            units.push_back(unit);
    std::stable_sort(units.begin(), units.end(),
                     [](const unit::unit_t* a, const unit::unit_t* b) { return unit_place(*a) < unit_place(*b); });
    for (const unit::unit_t* unit : units)
        write_unit_line(dump, *unit);
}

void write_exit_code(std::ostream& out, std::int32_t code)
{
    struct exit_name_t {
        std::int32_t code;
        const char* name;
    };
    static constexpr exit_name_t names[] = {{exit_next, " next"},   {exit_skip, " skip"},
                                            {exit_exit, " exit"},   {exit_exit2, " exit2"},
                                            {exit_retreat, " retreat"}, {exit_rescue, " rescue"}};
    if (code == 0)
        return;
    for (const exit_name_t& name : names)
        if (name.code == code) {
            out << name.name;
            return;
        }
    out << " no:" << std::hex << std::uint32_t(code) << std::dec;
}

// By table id; floor items with equal ids by their slots, then by name; then by serial.
bool lower_before(const unit::lower_t* a, const unit::lower_t* b)
{
    if (a->race->id != b->race->id)
        return a->race->id < b->race->id;
    const auto* item_a = dynamic_cast<const unit::litem_t*>(a);
    const auto* item_b = dynamic_cast<const unit::litem_t*>(b);
    if (item_a && item_b) {
        const data::item_t& x = item_a->item;
        const data::item_t& y = item_b->item;
        const auto key = [](const data::item_t& item) {
            return std::make_tuple(item.id, item.flags, item.is_equipment() ? item.level : item.owner_or_count,
                                   item.is_equipment() ? 0.0f : item.rot);
        };
        if (key(x) != key(y))
            return key(x) < key(y);
        const string_t name_a = item_a->display_name();
        const string_t name_b = item_b->display_name();
        if (name_a.view() != name_b.view())
            return name_a.view() < name_b.view();
    }
    return a->unit_id < b->unit_id;
}

void write_lowers(dump_writer_t& dump, system_t& system)
{
    std::vector<const unit::lower_t*> lowers;
    for (const auto& entry : system.lowers.entries)
        lowers.push_back(entry.lower.get());
    std::sort(lowers.begin(), lowers.end(), lower_before);
    for (const unit::lower_t* lower : lowers) {
        std::ostream& out = dump.out();
        const stratum::cell_box place = lower->place();
        out << lower->label().view() << " Pos:";
        write_cell(out, place.x0, place.y0);
        if (const auto* trap = dynamic_cast<const unit::ltrap_t*>(lower)) {
            write_exit_code(out, trap->trap_no);
            if (trap->remaining < unit::unlimited_uses)
                out << " remain:" << trap->remaining;
            if (trap->ext)
                out << " hide";
        }
        dump.end_line();
    }
}

// A table row's battle-text name, or its id when the text is missing.
std::string row_name(std::int32_t id)
{
    const string_t& name = get_bt_text(table_name_group, id);
    if (!name.view().empty())
        return std::string(name.view());
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08x", std::uint32_t(id));
    return hex;
}

// The block's plain line of every candidate, then the wrapped line of those that carry weight.
void write_candidate_block(dump_writer_t& dump, const char* title, const std::vector<std::int32_t>& listed,
                           const std::vector<info::candidate_t>& picks)
{
    dump.out() << title;
    for (const std::int32_t id : listed)
        dump.out() << ' ' << row_name(id);
    dump.end_line();
    for (const info::candidate_t& pick : picks)
        if (pick.weight > 0)
            dump.append_wrapped(row_name(pick.id));
    dump.end_line();
}

std::vector<std::int32_t> ids_of(const std::vector<info::candidate_t>& candidates)
{
    std::vector<std::int32_t> ids;
    for (const info::candidate_t& candidate : candidates)
        ids.push_back(candidate.id);
    return ids;
}

void write_candidates(dump_writer_t& dump, system_t& system)
{
    const floor_info_t floor = system.floor_info ? *system.floor_info : floor_info_t{};
    const std::int32_t difficulty = system.difficulty ? system.difficulty->id : 0;
    info::maze_mode_t maze = data::maze_mode();
    if (maze.kind <= 0)
        maze.rank = 0;
    const std::vector<info::candidate_t> items = info::pick_initial_items(floor.floor_id, false);
    write_candidate_block(dump, "item", ids_of(items), items);
    write_candidate_block(dump, "trap", ids_of(info::collect_trap_candidates(floor.floor_id)),
                          info::pick_initial_traps(floor.floor_id));
    write_candidate_block(dump, "stopper", info::collect_stop_candidates(difficulty, floor.floor_extra, maze),
                          info::pick_initial_stops(difficulty, floor.floor_extra, maze));
}

void write_battle_log(dump_writer_t& dump, presentation_t& ui)
{
    for (const battle_log_entry_t& entry : ui.battle_log_entries()) {
        dump.out() << entry.key << ": " << entry.text;
        dump.end_line();
    }
}

} // namespace

void write_floor_dump(system_t& system)
{
    dump_writer_t dump;
    const auto player = get_player_unit(system);
    dump.out() << rule;
    dump.end_line();
    write_party_items(dump, player ? player->unit_id : 0);
    dump.out() << rule;
    dump.end_line();
    write_units(dump, system);
    write_lowers(dump, system);
    dump.out() << rule;
    dump.end_line();
    dump.flush();
    if (stratum::stratum_t* floor = system.stratum_holder->floor())
        floor->write_floor_dump();
    dump.out() << rule;
    dump.end_line();
    write_candidates(dump, system);
    write_battle_log(dump, *system.interface);
    dump.out() << rule;
    dump.end_line();
    dump.flush();
}

} // namespace orvane::battle
