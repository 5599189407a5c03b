#pragma once
// The battle rules as the dungeon world reaches them before the rules library is linked in: the
// rules install their port; until then the defaults below answer (nothing fits anywhere, no
// reach records). Tests install ports of their own.
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}
namespace orvane::battle {
class system_t;
}
namespace orvane::battle::unit {
class unit_t;
struct skill_list_entry_t;
} // namespace orvane::battle::unit

namespace orvane::battle::logic {

// The usable skills of a skill list grouped by range; the rules define it.
struct skills_reach_t;

class rules_port_t {
public:
    virtual ~rules_port_t() = default;

    // Whether an object of the race fits at the cell of the battle's floor.
    virtual bool is_free_spot(const info::unitinf_t& /*race*/, std::int32_t /*cell*/, system_t& /*system*/)
    {
        return false;
    }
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
