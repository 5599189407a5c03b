#include "battle/logic/effects/units/replacement_reactions.h"

#include "battle/act/action/action.h"
#include "battle/logic/actions/action.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/effects/units/replacement_spawns.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/position_override.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/log/logstream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t transformed_text = 215;
constexpr std::int32_t broke_into_group_text = 206;
constexpr std::int32_t split_into_pair_text = 142;
constexpr std::int32_t replaced_doa = std::int32_t(0x80000000);
constexpr std::int32_t hidden_at_once = -2;         // the hide's fade mode
constexpr double direct_full_hp = 99999.0;

double shake_strength(std::int32_t size)
{
    return 0.5 + 0.5 * std::clamp(double(size) - 2.0, 0.0, 1.0);
}

// The maximum the hit points of a new unit are clamped against.
double clamp_maximum(const unit::unit_t& unit)
{
    return unit.race && unit.race->one_hp() ? 1.0 : unit.get_max_hp();
}

// The frame every reaction shares: the token the new actors wait for, the old unit lifted off
// its cells until the reaction ends, and the placement and adoption of new units.
class replacement_t {
public:
    replacement_t(act::action_t& order, act::subject_t& subject, unit_state_t& target)
        : order(order), subject(subject), old(*target.unit), home(target.unit->area),
          back(((old.dir + 4) % 8 + 8) % 8)
    {
        lift.move(old, {0, 0, old.size, old.size});
    }

    // A new unit of the row placed near the origin, or none.
    std::shared_ptr<unit::enemy_unit_t> place(const info::unitinf_t* row, stratum::cell_pos origin,
                                              command_chain_ptr* node = nullptr)
    {
        if (!row) {
            logstream::instance() << "battle\\btLogic: error: unit " << old.unit_id
                                  << " is to be replaced by a unit without a row; that one is left out" << log_endl;
            return nullptr;
        }
        if (!old.system)
            return nullptr;
        const cell_search_t found =
            find_adjacent_cell(origin, back, placement_request(*old.system, *row, false), 0, std::nullopt);
        if (!found.found)
            return nullptr;
        spawn_request_t request = spawn_request_in_place_of(old);
        request.position = found.cell;
        request.link = token;
        request.fade = true;
        spawned_unit_t spawned = spawn_units(*old.system, row, request);
        if (spawned.unit)
            ++created;
        if (node)
            *node = spawned.node;
        return spawned.unit;
    }

    void adopt_passives(unit::unit_t& made)
    {
        made.stored_passives_mut() = old.stored_passives();
        made.reset_caches();
    }

    void add_subject(const unit::unit_t& made)
    {
        find_or_add_subject(order, made).hit_level = subject.hit_level;
    }

    void show_hp(const unit::unit_t& made)
    {
        push_show_hp(order, made.side_flags & (unit::side_player | unit::side_companion), made.unit_id,
                     made.effective_hp(), made.get_max_hp(), made.pinch_flag(), 1);
    }

    void show_markers(const unit::unit_t& made)
    {
        if (!made.stored_passives().empty())
            push_actor_condition_so(order, made.unit_id, 0, made.sorted_condition_ids(), reaction_auras(made));
    }

    // The old unit's actor goes once the token is released, with the given erase style; then the
    // line of the reaction.
    void retire(std::int32_t erase_style, string_t&& line)
    {
        subject.doa = replaced_doa;
        append_suborder(order, std::make_unique<act::erase_actors_t>(old.unit_id, token, 1, erase_style));
        push_discard_object<4>(order, std::shared_ptr<void>(token));
        push_show_log<4>(order, std::move(line));
    }

    act::action_t& order;
    act::subject_t& subject;
    unit::unit_t& old;
    const stratum::cell_box home; // the old unit's box before the lift
    const std::int32_t back;      // searches start opposite the old unit's facing
    command_chain_ptr token = std::make_shared<command_chain_t>();
    std::int32_t created = 0;

private:
    position_override_t lift;
};

// Where a pair's first unit is searched from: the start cell within the old box whose found
// place lies nearest the old box, then the acting unit's box (king's steps, then city-block).
stratum::cell_pos pair_origin(replacement_t& frame, const info::unitinf_t* first)
{
    const stratum::cell_box& home = frame.home;
    const stratum::cell_pos corner{home.x0, home.y0};
    if (!first || first->size >= frame.old.size || !frame.old.system)
        return corner;
    const cell_area_t& user = frame.order.user_box;
    const stratum::cell_box user_box{user[0], user[1], user[2], user[3]};
    const placement_request_t request = placement_request(*frame.old.system, *first, false);
    const std::int32_t spread = frame.old.size - first->size;
    std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t>> best;
    stratum::cell_pos chosen = corner;
    for (std::int32_t py = home.y0; py <= home.y0 + spread; ++py)
        for (std::int32_t px = home.x0; px <= home.x0 + spread; ++px) {
            const cell_search_t found = find_adjacent_cell({px, py}, frame.back, request, 0, std::nullopt);
            if (!found.found)
                continue;
            const stratum::cell_box place{found.cell.x, found.cell.y, found.cell.x + first->size,
                                          found.cell.y + first->size};
            const std::tuple key{stratum::corner_step_distance(place, home),
                                 stratum::corner_step_distance(place, user_box), stratum::box_distance(place, user_box)};
            if (!best || key < *best) {
                best = key;
                chosen = {px, py};
            }
        }
    return chosen;
}

} // namespace

void react_transform(act::action_t& order, act::subject_t& subject, unit_state_t& target)
{
    replacement_t frame(order, subject, target);
    const std::shared_ptr<unit::enemy_unit_t> made =
        frame.place(target.transform_row, {frame.home.x0, frame.home.y0});
    if (!made)
        return;
    const double hp = std::max(frame.old.effective_hp(), 1.0);
    made->set_hp(hp, clamp_maximum(*made) <= hp);
    frame.adopt_passives(*made);
    frame.add_subject(*made);
    frame.show_hp(*made);
    frame.show_markers(*made);
    frame.retire(frame.old.size, name_line(transformed_text, *made));
}

void react_split_group(act::action_t& order, act::subject_t& subject, unit_state_t& target)
{
    if (!target.group_record)
        return;
    replacement_t frame(order, subject, target);
    const double hp = std::max(1.0, std::floor((std::max(frame.old.effective_hp(), 1.0) + 1.0) * 0.5));
    std::int32_t largest = 0;
    for (const info::unitinf_t* row : target.group_record->rows) {
        const std::shared_ptr<unit::enemy_unit_t> made = frame.place(row, {frame.home.x0, frame.home.y0});
        if (!made)
            continue;
        frame.adopt_passives(*made);
        made->set_hp(hp, clamp_maximum(*made) <= hp);
        frame.add_subject(*made);
        frame.show_hp(*made);
        frame.show_markers(*made);
        largest = std::max(largest, row->size);
    }
    if (frame.created == 0)
        return;
    frame.retire(0, name_line(broke_into_group_text, frame.old));
    if (largest > 1)
        push_shake_so(order, shake_strength(largest), shake_strength(largest), true, 0.0);
    append_suborder(order, std::make_unique<act::sound_so>(string_t("sc165"), 1.0f, true));
}

void react_split_pair(act::action_t& order, act::subject_t& subject, unit_state_t& target)
{
    if (!target.pair_record)
        return;
    const pair_record_t& record = *target.pair_record;
    unit::unit_t& old = *target.unit;
    const bool shown = old.system && old.system->interface && old.system->interface->is_actor_shown(old.unit_id);
    replacement_t frame(order, subject, target);
    stratum::cell_pos origin = pair_origin(frame, record.rows.empty() ? nullptr : record.rows.front());
    for (const info::unitinf_t* row : record.rows) {
        command_chain_ptr node;
        const std::shared_ptr<unit::enemy_unit_t> made = frame.place(row, origin, &node);
        if (!made)
            continue;
        frame.adopt_passives(*made);
        if (record.ratio < 1.0) {
            const double share = std::max(1.0, made->get_max_hp() * record.ratio);
            made->change_state().hp = share >= direct_full_hp ? made->get_max_hp() : share;
            if (node && old.system->interface)
                node->push(old.system->interface->footer_hp(made->unit_id, made->get_hp(), made->get_max_hp()));
        }
        frame.add_subject(*made);
        frame.show_markers(*made);
        if (frame.created == 1 && row->size > 1) {
            const stratum::cell_pos step = stratum::direction_vector(frame.back);
            origin = {origin.x + (row->size - 1) * step.x, origin.y + (row->size - 1) * step.y};
        }
    }
    if (frame.created == 0)
        return;
    if (shown)
        append_suborder(order, std::make_unique<act::hides_so<3>>(
                                   std::vector<act::show_hide_so::entry_t>{{old.unit_id, frame.token}}, 1, 1,
                                   hidden_at_once));
    else if (old.system->interface)
        old.system->interface->main_container()->push(
            old.system->interface->hide(old.unit_id, fade_request_t{frame.token, false, false, hidden_at_once}));
    frame.retire(0, name_line(split_into_pair_text, old));
    if (old.size > 1)
        push_shake_so(order, shake_strength(old.size), shake_strength(old.size), true, 0.0);
    const std::int32_t sound = record.entry ? record.entry->ivalue[0] : 0;
    if (sound != 0) {
        char name[16];
        std::snprintf(name, sizeof name, "sc%03d", sound);
        const float volume = float(0.75 + 0.25 * std::clamp((old.size - 1) * 0.5, 0.0, 1.0));
        append_suborder(order, std::make_unique<act::sound_so>(string_t(name), volume, true));
    }
}

void run_replacement_reactions(act::action_t& order, act::subject_t& subject, unit_state_t& target)
{
    if (target.transform_row)
        react_transform(order, subject, target);
    react_split_group(order, subject, target);
    react_split_pair(order, subject, target);
}

} // namespace orvane::battle::logic
