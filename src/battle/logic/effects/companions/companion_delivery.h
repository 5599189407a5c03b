#pragma once
// Companions brought onto the floor outside a skill use, and units sent away: a delivery fields
// one companion of a request with its arrival as orders of the turn; a departure takes a
// companion or an enemy off the floor with its presentation.
#include "battle/logic/orders/order_makers.h"
#include "battle/stratum/grid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::data {
struct delivery_request_t;
}

namespace orvane::battle::logic {

// The arrival of a delivered companion: where it goes, the skill it keeps, the kind it
// replaces (1: it comes back in line), and the order its presentation follows (none: its own).
struct delivery_t {
    std::int32_t kind = 0;
    std::int32_t skill_id = 0;
    std::optional<stratum::cell_pos> preferred;
    std::int32_t replaced_kind = 0;
    std::shared_ptr<act::order_t> chain;
};

// Fields the companion and appends its arrival (effect 35, panel, join line) to the orders;
// with a chain order the arrival plays right after that order. Null, with no order, when it
// cannot be fielded.
std::shared_ptr<unit::unit_t> deliver_companion(system_t& system, order_list_t& orders, const delivery_t& delivery);

// The first candidate of the request that can be fielded, with the delivery condition for
// 32767 turns; a candidate the party has not registered whose kind is a summoned one (byte 73
// bit 2) never comes. Null when none came.
std::shared_ptr<unit::unit_t> deliver_valet(system_t& system, order_list_t& orders,
                                            const data::delivery_request_t& request,
                                            const std::shared_ptr<act::order_t>& chain);

// A unit that holds summon-list passives (kind 134) loses the delivery condition.
void remove_delivery_mark(unit::unit_t& unit);

// A companion (`announce_darkness`, text 289) or an enemy (`announce_darkness_alt`, text 290)
// leaves the floor: 0 HP, out of the unit map, hidden with its departure effect (31). Both
// answer true.
bool announce_darkness(unit::unit_t& unit, order_list_t& orders);
bool announce_darkness_alt(unit::unit_t& unit, order_list_t& orders);

// Each unit lets go of its hug, then leaves as a companion does.
void send_units_away(const std::vector<std::shared_ptr<unit::unit_t>>& units, order_list_t& orders);

// The outcome reports send companions and enemies away through these departures.
void install_companion_departures();

} // namespace orvane::battle::logic
