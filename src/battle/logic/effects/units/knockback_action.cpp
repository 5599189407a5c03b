#include "battle/logic/effects/units/knockback_action.h"

#include "battle/act/action/action.h"
#include "battle/act/action/action_outcomes.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/attack/hit_reactions.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/ranges/range_request.h"
#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/ranges/unit_searches.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/logic/steps/step_tests.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/player_unit.h"
#include "data/tables/lookups.h"
#include "foundation/runtime/numeric.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t knocked_player_side_text = 254;
constexpr std::int32_t knocked_other_text = 255;
constexpr std::int32_t ran_into_text = 256;
constexpr std::int32_t hit_wall_text = 257;
constexpr std::int32_t pushed_text = 258;
constexpr char16_t party_wall_colour[] = u"[ff8000]";
constexpr char16_t other_wall_colour[] = u"[80ffff]";
constexpr std::int32_t hold_change_kind = 0;
constexpr std::int32_t crash_condition_mode = 2;
constexpr std::int32_t same_side_death = 5;
constexpr std::int32_t other_side_death = 0;
constexpr std::int32_t survived_death = -1;

std::shared_ptr<unit::unit_t> as_unit(const std::shared_ptr<unit::object_t>& object)
{
    return std::dynamic_pointer_cast<unit::unit_t>(object);
}

bool speaks(const unit::unit_t& unit)
{
    return unit.race && unit.race->speaks();
}

std::int32_t turned_round(std::int32_t facing)
{
    return ((facing + 4) % 8 + 8) % 8;
}

// A flight longer than the floor is as long as the floor: no unit can fly further.
std::size_t flight_cells(const info::skillinf_t& row)
{
    const std::int32_t asked = is_set(row.values[0]) ? std::max(1, row.values[0]) : 1;
    return std::size_t(std::min(asked, longest_floor_line()));
}

std::int32_t flight_direction(const unit::unit_t& target, const unit::unit_t& actor, const info::skillinf_t& row)
{
    if (is_set(row.param) && row.param != 0)
        return actor.dir;
    return stratum::direction_of(stratum::cell_center(target.area) - stratum::cell_center(actor.area));
}

bool touches_wall(const floor_cells_t& cells, const stratum::cell_box& box)
{
    for (std::int32_t y = box.y0; y < box.y1; ++y)
        for (std::int32_t x = box.x0; x < box.x1; ++x)
            if (cells.at({x, y}).is_rock())
                return true;
    return false;
}

using mover_list_t = std::vector<std::shared_ptr<unit::unit_t>>;

bool in_list(const mover_list_t& list, const unit::unit_t& unit)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &unit; });
}

// One element of the mover list tries its cell. Answers whether it moved; otherwise `next` tells
// where the walk goes on.
struct step_result_t {
    bool moved = false;
    std::size_t next = 0;
};

step_result_t try_step(system_t& system, const floor_cells_t& cells, mover_list_t& list, std::size_t at,
                       stratum::cell_pos offset, flight_t& flight)
{
    const std::shared_ptr<unit::unit_t> mover = list[at];
    const stratum::cell_pos cell{mover->area.x0 + offset.x, mover->area.y0 + offset.y};
    const std::int32_t id = mover->unit_id;
    if (can_enter_at(*mover, move_mode::solid, cell)) {
        flight.starts.try_emplace(id, mover->area);
        mover->area = stratum::box_at(mover->area, cell);
        flight.involved.try_emplace(id, mover);
        flight.crashes.erase(id);
        list.erase(list.begin() + std::ptrdiff_t(at));
        return {true, at};
    }
    const stratum::cell_box box = stratum::box_at(mover->area, cell);
    if (touches_wall(cells, box)) {
        flight.crashes.try_emplace(id, nullptr);
        return {false, at + 1};
    }
    std::shared_ptr<unit::unit_t> blocker;
    mover_list_t pushed;
    for (const auto& [key, object] : system.units) {
        const std::shared_ptr<unit::unit_t> other = as_unit(object);
        if (!other || other == mover || !stratum::area_overlaps(other->area, box) || !other->is_alive())
            continue;
        if (inert_by_row(*other))
            blocker = other;
        else if (knockback_resistance(*other) == 0 && !in_list(list, *other))
            pushed.push_back(other);
    }
    if (pushed.empty()) {
        if (blocker)
            flight.crashes.try_emplace(id, blocker);
        return {false, at + 1};
    }
    // The first pushed unit takes the rest of the mover's flight and one cell more; each further
    // one a single cell, in front of those before it.
    const std::size_t rest = list.size() - at - 1;
    list.erase(list.begin() + std::ptrdiff_t(at) + 1, list.end());
    list.insert(list.begin() + std::ptrdiff_t(at), rest + 1, pushed.front());
    for (auto unit = pushed.begin() + 1; unit != pushed.end(); ++unit)
        list.insert(list.begin() + std::ptrdiff_t(at), *unit);
    flight.crashes.erase(id);
    return {false, at};
}

// The order's last subject of the unit, or null.
act::subject_t* last_subject_of(act::action_t& order, std::int32_t unit_id)
{
    for (auto subject = order.subjects.rbegin(); subject != order.subjects.rend(); ++subject)
        if (subject->serial == unit_id)
            return &*subject;
    return nullptr;
}

// Some crash record of the order is about the unit already.
bool crashed_before(const act::action_t& order, std::int32_t unit_id)
{
    bool found = false;
    for (const act::subject_t& subject : order.subjects)
        act::for_each_crash_holder(subject, [&](const std::unique_ptr<act::crash_t>& holder) {
            found = found || (holder && holder->serial == unit_id);
        });
    return found;
}

double crash_share(const unit::unit_t& unit)
{
    if (unit.side_flags & unit::side_player)
        return config::crash_share_player.read();
    if (unit.side_flags & unit::side_companion)
        return config::crash_share_companion.read();
    return is_boss_like(unit) ? config::crash_share_strong.read() : config::crash_share_other.read();
}

// The kind-7 factor: 1 plus the largest non-negative value plus the smallest negative one.
double crash_factor(const unit::unit_t& unit)
{
    double largest = 0.0;
    double smallest = 0.0;
    unit.any_passive(passive::target_damage_factor, [&](const info::passiveinf_t& entry) {
        const double value = entry.fvalue[1];
        if (std::isnan(value))
            return false;
        if (value >= 0.0)
            largest = std::max(largest, value);
        else
            smallest = std::min(smallest, value);
        return false;
    });
    return largest + 1.0 + smallest;
}

std::int32_t crash_amount(const unit::unit_t& unit, double maximum)
{
    double amount = maximum * crash_share(unit);
    if (unit.has_passive_kind(passive::target_damage_factor))
        amount *= crash_factor(unit);
    const double whole = std::floor(round_half_even(amount));
    return std::isnan(whole) ? 1 : std::int32_t(std::clamp(whole, 1.0, 2147483647.0));
}

// The pre-subject part that takes the next record, with the view whose box before it names.
struct pile_end_t {
    act::pre_subject_t* slots;
    act::pre_unit_t* view;
};

// The player would rather keep units within its basic reach.
bool player_wants_reach(system_t& system, const unit::unit_t& player)
{
    if (holds_condition_in_reach(player) || any_unit_has_passive_kind(system, true))
        return true;
    bool found = false;
    system.visit_tracked_units([&](unit::unit_t& unit) {
        if (unit.is_alive() && ((unit.race && unit.race->summoned_kind()) || unit.has_passive_kind(passive::summon_list)))
            found = true;
    });
    return found;
}

} // namespace

std::int32_t knockback_resistance(const unit::unit_t& unit)
{
    if (inert_by_row(unit))
        return -1;
    return is_held(unit) || unit.has_passive_kind(passive::unmovable) ? 1 : 0;
}

revive_guard_t::revive_guard_t(system_t& system, const dead_set_t& dead) : system_(system)
{
    for (const auto& [id, unit] : dead) {
        revived_.push_back({unit, unit->get_hp(), !system.units.contains(std::uint32_t(id))});
        unit->set_hp(1.0, false);
        if (revived_.back().put_back)
            system.units[std::uint32_t(id)] = unit;
    }
}

revive_guard_t::~revive_guard_t()
{
    for (const revived_t& entry : revived_) {
        entry.unit->set_hp(entry.hp, false);
        if (entry.put_back)
            system_.units.erase(std::uint32_t(entry.unit->unit_id));
    }
}

std::int32_t simulate_knockback(unit::unit_t& target, const unit::unit_t& actor, const info::skillinf_t& row,
                                flight_t& flight, const dead_set_t& dead, bool* moved)
{
    const std::int32_t direction = flight_direction(target, actor, row);
    if (!target.system)
        return direction;
    system_t& system = *target.system;
    const stratum::cell_pos offset = stratum::direction_vector(direction);
    const revive_guard_t guard(system, dead);
    const floor_cells_t cells(system);
    mover_list_t list(flight_cells(row), shared_unit(target));
    while (!list.empty()) {
        bool progress = false;
        for (std::size_t at = 0; at < list.size();) {
            const step_result_t step = try_step(system, cells, list, at, offset, flight);
            progress = progress || step.moved;
            at = step.next;
        }
        if (!progress) {
            for (const auto& unit : list) {
                flight.involved.try_emplace(unit->unit_id, unit);
                flight.starts.try_emplace(unit->unit_id, unit->area);
            }
            break;
        }
        if (moved)
            *moved = true;
    }
    return direction;
}

std::unique_ptr<act::crash_t> crash_damage(crash_context_t& context, const std::shared_ptr<act::pileup_t>& pileup,
                                           const std::shared_ptr<unit::unit_t>& unit, const cell_area_t& before_box,
                                           bool knocked, bool final)
{
    unit::unit_t& crashed = *unit;
    act::action_t& order = *context.action.order;
    const double maximum = crashed.get_max_hp();
    const double before = crashed.clamp_to_hp(maximum);
    const std::int32_t damage = crash_amount(crashed, maximum);
    crashed.set_hp_within(before - damage, false, maximum);
    const double after = crashed.get_hp();
    const bool dead = after < 1.0;

    auto record = std::make_unique<act::crash_t>();
    *static_cast<act::hp_values_t*>(record.get()) = act::hp_values_t(before, after, maximum, -double(damage),
                                                                      crashed.pinch_flag());
    record->pileup = pileup;
    const act::detail::pre_unit_t identity(crashed);
    record->serial = identity.serial;
    record->race = identity.race;
    record->row = identity.row;
    record->flags = identity.flags;
    record->first_area = before_box;
    record->second_area = act::area_of(crashed.area);
    record->direction = context.facing;
    record->doa = dead ? 1 : 0;
    record->knocked = knocked ? 1 : 0;
    record->struck = knocked ? 0 : 1;
    record->blocked = final ? 1 : 0;
    record->dead_reason = survived_death;
    if (dead) {
        const bool same_side = on_same_party_side(crashed, *context.action.actor->unit);
        record->dead_reason = same_side ? same_side_death : other_side_death;
        if (speaks(crashed)) {
            act::pre_unit_t* voiced = context.subject.serial == crashed.unit_id ? &context.subject
                                      : pileup                                  ? pileup.get()
                                                                                : context.front;
            if (voiced)
                voiced->ids.push_back(same_side ? voice::knocked_out_same_side : voice::knocked_out_other_side);
        }
        context.dead.try_emplace(crashed.unit_id, unit);
    }
    push_show_log<6>(order, amount_line(hp_down_text, crashed, double(damage)));
    if (break_conditions_on_hit(order, crashed, nullptr, crash_condition_mode, nullptr))
        emit_condition_changes(order, crashed, crash_condition_mode);
    return record;
}

void knockback_t::global_after_compute(unit_states_t& targets, std::int32_t /*stage*/)
{
    dead_set_t dead;
    for (const auto& target : targets)
        if (!target->unit->is_alive())
            dead.try_emplace(target->unit->unit_id, target->unit);
    std::vector<std::shared_ptr<unit::unit_t>> remembered;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        unit_state_t& target = *targets[index];
        act::subject_t* subject = last_subject_of(*order, target.unit->unit_id);
        if (!subject)
            continue;
        remembered.push_back(target.unit);
        knock_back_target(*subject, target, dead);
    }
    if (!is_set(row->values[1]) || row->values[1] == 0)
        return;
    for (const auto& unit : remembered) {
        unit->dir = turned_round(unit->dir);
        if (act::subject_t* subject = last_subject_of(*order, unit->unit_id))
            subject->direction = unit->dir;
    }
}

bool knockback_t::knock_back_target(act::subject_t& subject, unit_state_t& target, dead_set_t& dead)
{
    unit::unit_t& knocked = *target.unit;
    if (subject.hit_level < 2 || knockback_resistance(knocked) != 0 || crashed_before(*order, knocked.unit_id))
        return false;
    release_hold(*order, holder_of(knocked).get(), hold_change_kind);
    flight_t flight;
    const std::int32_t direction = simulate_knockback(knocked, *actor->unit, *row, flight, dead, nullptr);
    const std::int32_t facing = turned_round(direction);
    push_show_log<6>(*order, name_line(ally_bits(knocked) ? knocked_player_side_text : knocked_other_text, knocked));
    subject.second_area = act::area_of(knocked.area);
    subject.direction = facing;

    crash_context_t context{*this, subject, dead, facing};
    std::vector<std::shared_ptr<unit::unit_t>> piled;
    for (const auto& [id, unit] : flight.involved)
        if (unit.get() != &knocked)
            piled.push_back(unit);
    const stratum::grid_point centre = stratum::cell_center(knocked.area);
    const auto distance = [&](const unit::unit_t& unit) {
        const stratum::grid_point offset = stratum::cell_center(unit.area) - centre;
        return offset.x * offset.x + offset.y * offset.y;
    };
    std::stable_sort(piled.begin(), piled.end(),
                     [&](const auto& a, const auto& b) { return distance(*a) < distance(*b); });

    pile_end_t end{&subject, &subject};
    std::shared_ptr<unit::unit_t> front = target.unit;
    for (const auto& unit : piled) {
        const stratum::cell_box start = flight.starts.at(unit->unit_id);
        unit->dir = facing;
        auto pileup = std::make_shared<act::pileup_t>(*unit, facing, act::area_of(start), act::area_of(unit->area),
                                                      speaks(*unit) ? std::int32_t(voice::hurt) : 0);
        end.slots->chain = pileup;
        push_show_log<6>(*order, name_line(ran_into_text, *unit));
        end.slots->link = crash_damage(context, pileup, front, end.view->first_area, true, false);
        pileup->second_crash = crash_damage(context, pileup, unit, act::area_of(start), false, false);
        end = {pileup.get(), pileup.get()};
        front = unit;
        push_show_log<6>(*order, name_line(pushed_text, *unit));
    }

    const auto crash = flight.crashes.find(front->unit_id);
    if (crash != flight.crashes.end()) {
        if (crash->second) {
            push_show_log<6>(*order, name_line(ran_into_text, *crash->second));
        } else {
            text_message_t message = get_bt_text_plain(hit_wall_text, 0);
            colour_tag(message, ally_bits(*front) ? party_wall_colour : other_wall_colour);
            push_show_log<6>(*order, narrow_text(message));
        }
        context.front = end.view;
        end.slots->link = crash_damage(context, nullptr, front, end.view->first_area, true, true);
    }
    return true;
}

std::int32_t judge_knockback(unit::unit_t& user, const unit::unit_t& candidate, const info::skillinf_t& row)
{
    if (!(user.side_flags & unit::side_companion) || !user.system)
        return 0;
    system_t& system = *user.system;
    const auto found = system.units.find(std::uint32_t(candidate.unit_id));
    const std::shared_ptr<unit::unit_t> unit = found != system.units.end() ? as_unit(found->second) : nullptr;
    if (!unit)
        return 0;
    flight_t flight;
    bool moved = false;
    simulate_knockback(*unit, user, row, flight, dead_set_t{}, &moved);
    std::int32_t answer = 0;
    const auto player = get_player_unit(system);
    if (moved && player && player->basic_skill().row && player_wants_reach(system, *player)) {
        for (const auto& [id, start] : flight.starts) {
            unit::unit_t& flown = *flight.involved.at(id);
            if ((flown.area.x0 != start.x0 || flown.area.y0 != start.y0) &&
                !basic_skill_reaches(*player, flown, *player->basic_skill().row)) {
                answer = 1;
                break;
            }
        }
    }
    for (const auto& [id, start] : flight.starts) {
        unit::unit_t& flown = *flight.involved.at(id);
        flown.area = stratum::box_at(flown.area, {start.x0, start.y0});
    }
    return answer;
}

} // namespace orvane::battle::logic
