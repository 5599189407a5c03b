#pragma once
// The two operations of the camp interface over the floor (`battle::io_t`) that the item use of
// the rules asks for. The camp interface installs its answer; until then no item can be used
// this way and no slot operation goes through.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace orvane::data {
struct item_t;
}
namespace orvane::info {
struct skillinf_t;
}
namespace orvane::battle {
class system_t;
}
namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// What the item-use preparation fills in for an item that can be used now.
struct item_use_record_t {
    std::shared_ptr<unit::unit_t> user;
    const info::skillinf_t* skill_row = nullptr;
    const info::skillinf_t* override_row = nullptr;
    std::int32_t value = 0;
    // The thrown floor item's item (the resolver lands the floor item holding it) and what keeps
    // its actor hidden until the throw is played.
    std::shared_ptr<data::item_t> item;
    std::shared_ptr<void> hide;
};

class camp_item_port_t {
public:
    virtual ~camp_item_port_t() = default;
    // The use of the inventory item at the index as a command; none when it cannot be used now.
    virtual std::optional<item_use_record_t> prepare_item_use(system_t& /*system*/, std::size_t /*index*/,
                                                              std::int32_t /*flag*/)
    {
        return std::nullopt;
    }
    // The slot operation on the inventory item at the index: whether it went through.
    virtual bool operate_slot(system_t& /*system*/, std::size_t /*index*/, std::int32_t /*flag*/) { return false; }
};

// The installed port, or the defaults.
camp_item_port_t& camp_item_port();
// Null puts the defaults back.
void install_camp_item_port(camp_item_port_t* port);

} // namespace orvane::battle::logic
