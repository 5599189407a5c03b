#pragma once
// The battle rules as the dungeon world reaches them before the rules library is linked in: the
// rules install their port; until then the defaults below answer (nothing fits anywhere, no
// cell is found, no reach records). Tests install ports of their own.
#include "battle/stratum/grid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::info {
struct conditioninf_t;
struct skillinf_t;
struct unitinf_t;
} // namespace orvane::info
namespace orvane::battle {
class system_t;
}
namespace orvane::battle::unit {
class object_t;
class unit_t;
struct skill_list_entry_t;
} // namespace orvane::battle::unit
namespace orvane::battle::act {
class order_t;
}

namespace orvane::battle::logic {

// The usable skills of a skill list grouped by range; the rules define it.
struct skills_reach_t;

// What is to be placed: the free-spot test and the cell searches read it.
struct placement_request_t {
    system_t* system = nullptr;
    std::int32_t id = 0;   // unit-table row
    std::int32_t kind = 0; // 1 a unit, 3-11 floor objects
    std::int32_t size = 1; // side of the square box
    bool keep_off_exits = false;
    std::int32_t ignored_id = 0; // a floor item of this id does not count; 0 none
};

// The placement request of a row.
placement_request_t placement_request(system_t& system, const info::unitinf_t& row, bool keep_off_exits);

// A cell search's answer: the origin, not found, when nothing fits.
struct cell_search_t {
    stratum::cell_pos cell;
    bool found = false;
    bool operator==(const cell_search_t&) const = default;
};

class rules_port_t {
public:
    virtual ~rules_port_t() = default;

    // Whether the size x size box whose origin is the position may take what is placed.
    virtual bool is_free_spot(stratum::cell_pos /*position*/, const placement_request_t& /*request*/) { return false; }
    // The offset of the index-th cell of the spiral search around a cell, turned to the
    // direction; index 0 is the cell itself.
    virtual stratum::cell_pos direction_offset(std::int32_t /*index*/, std::int32_t /*direction*/)
    {
        return stratum::unset_cell_pos;
    }
    // The free cell nearest the origin from the start index of the spiral turned by the
    // direction; with a reference point the first eight neighbours nearest it first.
    virtual cell_search_t find_adjacent_cell(stratum::cell_pos origin, std::int32_t /*direction*/,
                                             const placement_request_t& /*request*/, std::int32_t /*start_index*/,
                                             std::optional<stratum::grid_point> /*reference*/)
    {
        return {origin, false};
    }
    // The first free cell of the spiral around the origin turned by the direction.
    virtual cell_search_t find_spiral_cell(stratum::cell_pos origin, std::int32_t /*direction*/,
                                           const placement_request_t& /*request*/,
                                           std::optional<stratum::grid_point> /*reference*/)
    {
        return {origin, false};
    }
    // The outcome of passives granted to the unit: the ids it loses and the ids it has after;
    // answers the callbacks that show it, run together by one presentation command.
    virtual std::vector<std::function<void()>> apply_outcome(unit::unit_t& /*unit*/,
                                                             const std::vector<std::int32_t>& /*before*/,
                                                             const std::vector<std::int32_t>& /*after*/)
    {
        return {};
    }
    // The battle-log orders that tell which conditions of the unit ended or began between the
    // two id lists; `added` the ids given this turn.
    virtual void log_outcome(std::vector<std::shared_ptr<act::order_t>>& /*out*/, unit::unit_t& /*unit*/,
                             const std::vector<std::int32_t>& /*before*/, const std::vector<std::int32_t>& /*after*/,
                             const std::vector<std::int32_t>& /*added*/, const unit::unit_t* /*acting*/)
    {
    }
    // Gives the condition to the target; a duration of 0x80000000 takes the row's range for the
    // target's side.
    virtual void grant_condition(unit::unit_t& /*target*/, unit::unit_t& /*source*/,
                                 const info::conditioninf_t& /*row*/, std::uint32_t /*duration*/,
                                 std::int32_t /*bonus*/, std::int32_t /*index*/)
    {
    }
    // The attack computation of an attack skill of a unit or floor object against a unit: the
    // damage when it succeeds; none until the rules install theirs.
    virtual std::optional<double> attack_damage(unit::object_t& /*attacker*/, unit::unit_t& /*target*/,
                                                const info::skillinf_t& /*row*/)
    {
        return std::nullopt;
    }
    // The first passive row of the kind whose table row exists queues its support reaction in
    // the battle's reaction queue, announced with battle text `text`; answers whether one did.
    virtual bool passive_table_test(unit::unit_t& /*unit*/, std::int32_t /*kind*/, std::int32_t /*text*/)
    {
        return false;
    }
    // After the death order of a fallen leader (with that order's delay): the orders that take
    // the enemy side off the floor when no leader is left.
    virtual void emit_dead_to_hide_like(std::vector<std::shared_ptr<act::order_t>>& /*out*/, unit::unit_t& /*unit*/,
                                        double /*delay*/, const unit::unit_t* /*killer*/)
    {
    }
    // Rebuilds the map markers of the player units and shows them at once.
    virtual void update_markers(unit::unit_t& /*player*/) {}
    // Whether a unit whose controller leaves it open shows its aura.
    virtual bool notify_on_object_change(const unit::unit_t& /*unit*/) { return false; }
    virtual std::shared_ptr<const skills_reach_t> skills_reach(const unit::unit_t& /*unit*/,
                                                               const std::vector<unit::skill_list_entry_t>& /*list*/)
    {
        return {};
    }
};

// The installed port, or the defaults.
rules_port_t& rules_port();
// Null puts the defaults back.
void install_rules_port(rules_port_t* port);

} // namespace orvane::battle::logic
