#pragma once
// The effects that change items once per skill use: an item turned into a random one of the
// sweets group (kind 78), a worn item refined (14), appends given to the worn weapons (15), and
// items burnt from the party's list and from what hit foes carry (18).
#include "battle/logic/actions/action.h"
#include "foundation/runtime/random.h"

#include <cstdint>
#include <map>

namespace orvane::battle::logic {

class item_change_t : public action_t, public has_global_before_compute_t {
public:
    using action_t::action_t;
};

// The command's target item becomes a random member of the sweets group.
class sweets_t final : public item_change_t {
public:
    using item_change_t::item_change_t;
    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the amount added (param) and the object kind of the item (value 0); held at btConfig 10.
class refine_t final : public item_change_t {
public:
    using item_change_t::item_change_t;
    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the append id (param); a value 0 of 0 does nothing.
class append_t final : public item_change_t {
public:
    using item_change_t::item_change_t;
    bool global_before_compute(unit_states_t& targets) override;
};

// Row: the mode (param; 0 burns what the hit targets hold, else the acting player's own), the
// chance that anything burns and the weights of burning two and three (reals 0-2).
class cremation_t final : public item_change_t {
public:
    using item_change_t::item_change_t;
    bool global_before_compute(unit_states_t& targets) override;

private:
    // How many items a source loses: 0 to 3, drawn on the copied burn stream.
    std::int32_t burn_count(Xorshift::xorshift_t<32>& burns) const;
    void show_burns(const unit::unit_t& unit, std::map<std::int32_t, std::int32_t>& burnt);
    bool burns_targets() const { return row->param == 0; }
};

} // namespace orvane::battle::logic
