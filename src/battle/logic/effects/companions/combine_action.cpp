#include "battle/logic/effects/companions/combine_action.h"

#include "battle/act/action/action.h"
#include "battle/act/action/combine_presentation.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/effects/units/replacement_spawns.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/cell_searches.h"
#include "battle/logic/steps/position_override.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/numeric.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t combined_text = 181;
constexpr std::int32_t spawned_text = 182;
constexpr std::int32_t gathered_text = 218;
constexpr std::int32_t combine_hold_id = 0x24000007;
constexpr std::int32_t combine_hold_change_kind = 0;
constexpr std::int32_t combine_lift = -100; // where the partner waits while its new cell is searched

std::uint8_t foe_byte(const unit::unit_t& unit)
{
    return std::uint8_t(unit.side_flags >> 8);
}

bool spawn_mode(const info::skillinf_t& row)
{
    return row.param != 0;
}

const info::unitinf_t* result_row(const info::skillinf_t& row)
{
    return info::find_unitinf(row.values[1]);
}

double combine_probability(const info::skillinf_t& row, double x)
{
    return remap_range(float(x), row.reals[0], row.reals[1], row.reals[2], row.reals[3]);
}

std::int32_t points_of(const unit::unit_t& unit)
{
    return unit.ai_controller ? unit.ai_controller->points : 0;
}

std::int32_t sector_between(const stratum::cell_box& from, const stratum::cell_box& to)
{
    return stratum::direction_of(stratum::cell_center(to) - stratum::cell_center(from));
}

// The partner set down beside the target, two cells out toward where it stood; the placement
// keeps the unset cell when no cell was free.
std::unique_ptr<act::combine_t::placement_t> gather_partner(unit::unit_t& target, unit::unit_t& partner)
{
    auto placement = std::make_unique<act::combine_t::placement_t>();
    placement->cell_b = {target.area.x0, target.area.y0};
    placement->facing_b = target.dir;
    if (!partner.system || !partner.race)
        return placement;
    const std::int32_t d = sector_between(target.area, partner.area);
    const stratum::cell_pos step = stratum::direction_vector(d);
    const stratum::cell_pos start{target.area.x0 + 2 * step.x, target.area.y0 + 2 * step.y};
    cell_search_t found;
    {
        position_override_t lifted;
        lifted.move(partner, {combine_lift, combine_lift, partner.size + combine_lift, partner.size + combine_lift});
        found = find_adjacent_cell(start, d, placement_request(*partner.system, *partner.race, false), 0, std::nullopt);
    }
    if (!found.found)
        return placement;
    partner.area = stratum::box_at(partner.area, found.cell);
    partner.dir = d;
    placement->cell_a = {found.cell.x, found.cell.y};
    placement->facing_a = d;
    note_relocated_unit(std::static_pointer_cast<unit::unit_t>(partner.shared_from_this()));
    return placement;
}

// Every passive id the members store, but the hold, once each, with its first value.
void pass_on_passives(const std::vector<unit::unit_t*>& group, unit::unit_t& made, act::action_t& order)
{
    std::set<std::int32_t> given;
    bool added = false;
    for (const unit::unit_t* member : group)
        for (const auto& [kind, entry] : member->stored_passives())
            if (entry.id != combine_hold_id && given.insert(entry.id).second)
                added |= made.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{entry.id}),
                                          entry.value)
                             .changed;
    if (added)
        emit_condition_changes(order, made, 0);
}

} // namespace

combine_partners_t find_combine_partner(const unit::unit_t& unit, const info::skillinf_t& row)
{
    combine_partners_t partners;
    if (!unit.system)
        return partners;
    for (const auto& [id, object] : unit.system->units) {
        const auto candidate = std::dynamic_pointer_cast<unit::unit_t>(object);
        if (!candidate || candidate.get() == &unit || !candidate->race || candidate->race->id != row.values[0] ||
            foe_byte(*candidate) == 0 || candidate->get_hp() < 1.0)
            continue;
        if (dynamic_cast<unit::npc_unit_t*>(candidate.get()))
            partners.units.push_back(candidate);
        break;
    }
    partners.ok = partners.units.size() == 1;
    return partners;
}

bool combine_chance(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row,
                    std::int32_t forced)
{
    if (foe_byte(candidate) == 0 || !result_row(row))
        return false;
    auto& stream = data::change_dungeon_record().stream(data::stream_t::combine);
    if (spawn_mode(row)) {
        const combine_partners_t partners = find_combine_partner(candidate, row);
        if (!partners.ok)
            return false;
        if (!dynamic_cast<const unit::npc_unit_t*>(&candidate))
            return true;
        const double points = double(points_of(candidate)) + double(points_of(*partners.units.front()));
        return random_chance(stream, combine_probability(row, points));
    }
    if (forced != 0)
        return forced == 1;
    ai_t& memory = user.ai();
    if (memory.combine_count < 0)
        return false;
    if (user.system && memory.combine_turn != user.system->en_turns) {
        memory.combine_turn = user.system->en_turns;
        ++memory.combine_count;
    }
    return random_chance(stream, combine_probability(row, memory.combine_count));
}

std::int32_t judge_combine(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row,
                           std::int32_t forced)
{
    return combine_chance(user, candidate, row, forced) ? 0 : 2;
}

bool combine_t::run(act::subject_t& subject, unit_state_t& target)
{
    unit::unit_t& unit = *target.unit;
    if (subject.hit_level < 2 || unit.get_hp() < 1.0 || unit.is_inert() || foe_byte(unit) == 0 || !result_row(*row))
        return false;
    const combine_partners_t partners = find_combine_partner(unit, *row);
    if (!partners.ok)
        return false;
    unit::unit_t& partner = *partners.units.front();
    const std::vector<unit::unit_t*> group{&unit, &partner};

    auto shown = std::make_unique<act::combine_t>();
    std::shared_ptr<unit::unit_t> made;
    if (spawn_mode(*row)) {
        made = spawn_units(*system, result_row(*row), spawn_request_in_place_of(unit)).unit;
        if (!made)
            return false;
        for (unit::unit_t* member : group)
            release_hold(*order, member, combine_hold_change_kind);
        double hp = 0.0;
        for (const unit::unit_t* member : group)
            hp += std::floor(member->effective_hp());
        made->set_hp(std::max(1.0, hp), false);
        push_show_hp(*order, made->side_flags & (unit::side_player | unit::side_companion), made->unit_id,
                     made->effective_hp(), made->get_max_hp(), made->pinch_flag(), 1);
        pass_on_passives(group, *made, *order);
        shown->shared = made;
    } else {
        shown->placement = gather_partner(unit, partner);
    }

    shown->unit_a = partner.unit_id;
    shown->kind_a = partner.race ? partner.race->id : 0;
    shown->facing_1 = sector_between(partner.area, unit.area);
    shown->facing_2 = unit.dir;
    shown->unit_b = unit.unit_id;
    shown->kind_b = unit.race ? unit.race->id : 0;
    shown->result_kind = row->values[2];
    append_suborder(*order, std::move(shown));
    append_suborder(*order, std::make_unique<act::update_marker_t>(0, 0, data::dungeon_record().marker & 1));

    unit::unit_t& user = *actor->unit;
    if (dynamic_cast<unit::npc_unit_t*>(&user))
        user.ai().combine_count = -1;

    if (spawn_mode(*row)) {
        push_announcement(*order, name_line(combined_text, partner));
        push_show_log<6>(*order, name_line(spawned_text, partner));
        for (unit::unit_t* member : group)
            system->units.erase(std::uint32_t(member->unit_id));
    } else {
        const unit::unit_t* first = std::min(group.front(), group.back(), [](const auto* a, const auto* b) {
            return (a->race ? a->race->id : 0) < (b->race ? b->race->id : 0);
        });
        push_show_log<4>(*order, name_line(combined_text, *first));
        push_show_log<6>(*order, narrow_text(get_bt_text_plain(gathered_text, 0)));
    }
    return true;
}

} // namespace orvane::battle::logic
