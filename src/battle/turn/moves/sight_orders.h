#pragma once
// The scope order of a sight token and the aura order of a unit.
#include "battle/turn/step/turn_rules.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::act {

// No subject unit: the scope shows beside every chain.
void emit_scope(order_list_t& orders, std::int32_t unit_id, const std::shared_ptr<std::uint32_t>& token, bool flag);
// The unit's current aura value with `value`; `unchained` puts it into the main container.
void emit_change_aura(order_list_t& out, const unit::unit_t& unit, std::uint8_t value, bool unchained);

} // namespace orvane::battle::act
