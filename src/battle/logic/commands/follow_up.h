#pragma once
// A follow-up: an action a rule asks to run after the current one (a counter-attack, a supporting
// strike). The battle system queues them for the turn flow; the units are held weakly, so a
// record whose units died does nothing.
#include <cstdint>
#include <deque>
#include <memory>

namespace orvane::info {
struct skillinf_t;
}

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

struct follow_up_t {
    follow_up_t(std::weak_ptr<unit::unit_t> user, std::weak_ptr<unit::unit_t> target, std::int32_t race,
                std::int32_t value, std::int32_t id)
        : user(std::move(user)), target(std::move(target)), race(race), value(value), id(id)
    {
    }
    // The unit acts on itself.
    follow_up_t(const std::weak_ptr<unit::unit_t>& unit, std::int32_t race, std::int32_t value, std::int32_t id)
        : follow_up_t(unit, unit, race, value, id)
    {
    }

    std::weak_ptr<unit::unit_t> user;
    std::weak_ptr<unit::unit_t> target;
    std::int32_t race;  // the announcement's subject: the hit support's swapped race, else 0
    std::int32_t value; // the caller's value
    const info::skillinf_t* skill_row = nullptr; // the hit support's skill
    std::int32_t id;    // the battle text announcing it
};

using follow_up_queue_t = std::deque<std::unique_ptr<follow_up_t>>;
// The resolver's one pending record: a new one replaces (and frees) the old.
using follow_up_holder_t = std::unique_ptr<follow_up_t>;

} // namespace orvane::battle::logic
