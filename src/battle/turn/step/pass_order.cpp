#include "battle/turn/step/pass_order.h"

#include "battle/logic/commands/controllers.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/room_queries.h"
#include "battle/stratum/stratum.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/world/system.h"
#include "data/tables/row_layouts.h"

#include <cstdint>

namespace orvane::battle {

namespace {

constexpr std::uint32_t party_bit_4 = 0x10;

bool has_party_bits(const unit::unit_t& unit, std::uint32_t bits)
{
    return unit.side_flags & bits;
}

// Answers whether the expired test decides, and how: live units come before expired ones.
bool expired_order(const unit::unit_t* a, const unit::unit_t* b, bool& less)
{
    if (a && b)
        return false;
    less = a && !b;
    return true;
}

} // namespace

bool may_act_in_pass(bool skip_command, const std::set<std::int32_t>& acted, unit::unit_t& unit)
{
    if (unit.race->is_inert())
        return false;
    if (!has_party_bits(unit, unit::side_player | party_bit_4)) {
        const logic::ai_t& ai = unit.ai();
        if (skip_command && (ai.turn_hold_1 || ai.turn_hold_2))
            return false;
        if (ai.turn_hold_4 && (unit.side_flags & unit::side_foe_bits))
            return false;
    }
    if (!has_party_bits(unit, unit::side_companion | party_bit_4) && unit.check_controller_mark() < 0)
        return false;
    return !acted.contains(unit.unit_id);
}

bool split_extra_action(unit_list_t& deferred, const std::shared_ptr<unit::unit_t>& unit)
{
    switch (unit->state_of_kind27()) {
    case 1:
        return true;
    case -1:
        deferred.push_back(unit);
        return false;
    default:
        return false;
    }
}

valet_pass_less::valet_pass_less(system_t& system, unit::unit_t& acting) : system_(system), acting_(acting) {}

bool valet_pass_less::cell_key(unit::unit_t& unit)
{
    const auto cached = keys_.find(&unit);
    if (cached != keys_.end())
        return cached->second;
    const bool on_acting_cell =
        &unit != &acting_ && unit.area.x0 == acting_.area.x0 && unit.area.y0 == acting_.area.y0;
    const bool key = on_acting_cell || turn_rules().tracked_on_cell(system_, unit);
    keys_.emplace(&unit, key);
    return key;
}

bool valet_pass_less::operator()(const std::weak_ptr<unit::unit_t>& a, const std::weak_ptr<unit::unit_t>& b)
{
    return less(a.lock().get(), b.lock().get());
}

bool valet_pass_less::operator()(const std::shared_ptr<unit::unit_t>& a, const std::shared_ptr<unit::unit_t>& b)
{
    return less(a.get(), b.get());
}

bool valet_pass_less::less(unit::unit_t* a, unit::unit_t* b)
{
    bool less = false;
    if (expired_order(a, b, less))
        return less;
    if (!has_party_bits(*a, unit::side_companion) || !has_party_bits(*b, unit::side_companion))
        return false;
    const bool key_a = cell_key(*a), key_b = cell_key(*b);
    if (key_a != key_b)
        return key_a;
    return member_sort_key(system_, *a) < member_sort_key(system_, *b);
}

enemy_pass_less::enemy_pass_less(system_t& system, unit::unit_t& acting)
    : system_(system), acting_(acting), acting_room_(room_of(acting))
{
}

std::int32_t enemy_pass_less::room_of(const unit::unit_t& unit) const
{
    const stratum::stratum_t* floor = system_.stratum_holder ? system_.stratum_holder->floor() : nullptr;
    if (!floor)
        return -1;
    return stratum::room_at(floor->view(), {unit.area.x0, unit.area.y0}).first;
}

std::int32_t enemy_pass_less::contact_rank(unit::unit_t& unit)
{
    const auto cached = ranks_.find(&unit);
    if (cached != ranks_.end())
        return cached->second;
    turn_rules_t& rules = turn_rules();
    const std::int32_t rank = rules.reaches_in_one_step(unit, acting_) ||
                                      rules.tracked_reaches(system_, unit)
                                  ? 1
                                  : 0;
    ranks_.emplace(&unit, rank);
    return rank;
}

bool enemy_pass_less::by_distance(unit::unit_t& a, unit::unit_t& b)
{
    if (a.race->size != 1)
        return false;
    const auto squared = [this](const unit::unit_t& unit) {
        const std::int64_t dx = std::int64_t(unit.area.x0) - acting_.area.x0;
        const std::int64_t dz = std::int64_t(unit.area.y0) - acting_.area.y0;
        return dx * dx + dz * dz;
    };
    const std::int64_t distance_a = squared(a), distance_b = squared(b);
    if (distance_a != distance_b)
        return distance_a < distance_b;
    const auto [tracked_a, tracked_b] = turn_rules().tracked_path_distances(system_, a, b);
    return tracked_a < tracked_b;
}

bool enemy_pass_less::operator()(const std::weak_ptr<unit::unit_t>& a, const std::weak_ptr<unit::unit_t>& b)
{
    return less(a.lock().get(), b.lock().get());
}

bool enemy_pass_less::operator()(const std::shared_ptr<unit::unit_t>& a, const std::shared_ptr<unit::unit_t>& b)
{
    return less(a.get(), b.get());
}

bool enemy_pass_less::less(unit::unit_t* a, unit::unit_t* b)
{
    bool less = false;
    if (expired_order(a, b, less))
        return less;
    if ((a->side_flags & unit::side_foe_bits) && (b->side_flags & unit::side_foe_bits)) {
        const bool first_a = a->side_flags & unit::side_foe_bit0, first_b = b->side_flags & unit::side_foe_bit0;
        if (first_a != first_b)
            return first_a;
    }
    if (a->race->size != b->race->size)
        return a->race->size < b->race->size;
    if (stratum::is_adjacent(a->area, b->area)) {
        const std::int32_t room_a = room_of(*a), room_b = room_of(*b);
        if (acting_room_ != -1 && room_a == acting_room_ && room_b == acting_room_) {
            const std::int32_t rank_a = contact_rank(*a), rank_b = contact_rank(*b);
            if (rank_a || rank_b)
                return rank_a > rank_b;
        } else if (room_a == -1 && room_b == -1 && a->dir == b->dir) {
            switch (a->dir) {
            case 0:
                return a->area.y0 < b->area.y0;
            case 2:
                return a->area.x0 > b->area.x0;
            case 4:
                return a->area.y0 > b->area.y0;
            case 6:
                return a->area.x0 < b->area.x0;
            default:
                break;
            }
        }
    }
    return by_distance(*a, *b);
}

} // namespace orvane::battle
