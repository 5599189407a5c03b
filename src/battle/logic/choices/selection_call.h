#pragma once
// What one action selection call works on, held by each class's decision for the call: the
// turn's orders, the command record, the deciding unit with its AI memory and sight, the acting
// unit, the pass and the pass kind's way of stepping.
#include "battle/logic/choices/action_selection.h"
#include "battle/logic/commands/controllers.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

class selection_call_t {
protected:
    selection_call_t(order_list_t& orders, const turn_command_t* turn_record, unit::unit_t& unit,
                     unit::unit_t* acting, const selection_pass_t& pass)
        : orders_(orders), turn_record_(turn_record), unit_(unit), acting_(acting), pass_(pass), ai_(unit.ai()),
          sight_(unit.sight_radius()), mode_(walk_mode(pass.pass_kind))
    {
    }

    bool blind() const { return sight_.unlimited; }

    order_list_t& orders_;
    const turn_command_t* turn_record_;
    unit::unit_t& unit_;
    unit::unit_t* acting_;
    const selection_pass_t& pass_;
    ai_t& ai_;
    const unit::sight_t sight_;
    const walk_mode mode_;
};

} // namespace orvane::battle::logic
