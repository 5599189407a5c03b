#pragma once
// The action of one skill row, chosen by the row's effect kind alone.
#include "battle/logic/actions/action.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::logic {

// No action for a kind without a class (and, for now, for a kind whose class is still to come);
// a kind outside the table also logs one line per row id.
std::unique_ptr<action_t> create_action(const action_context_t& context, const info::skillinf_t& row);

// The class a kind makes, or null for a kind without one.
const char* action_class_name(std::int32_t kind);

} // namespace orvane::battle::logic
