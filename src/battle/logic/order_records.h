#pragma once
// Small records the order builders keep beside the orders.
#include <array>
#include <cstdint>

namespace orvane::battle::logic {

// One flag byte: bit 0 always set, bits 1 and 2 the two flags.
struct three_flags_t {
    three_flags_t(bool first, bool second) : bits(std::uint8_t(1 | first << 1 | second << 2)) {}

    std::uint8_t bits;
};

// The player's party resources as the rules changed them during one action, made on the
// first change.
class resource_changes_t {
public:
    enum resource_t { sp, satiety, deviltry };

    static constexpr std::int32_t unseen = std::int32_t(0x80000000u);

    struct slot_t {
        std::int32_t from = unseen; // the first value seen
        std::int32_t to = unseen;   // the latest value
        std::int32_t max = 0;       // the maximum with the latest change
        std::int32_t total = 0;     // the sum of the changes
    };

    // A change of the resource from `before` to `after` by `change`, under `max`.
    void record(resource_t resource, std::int32_t before, std::int32_t after, std::int32_t max, std::int32_t change)
    {
        slot_t& slot = slots[resource];
        if (slot.from == unseen)
            slot.from = before;
        slot.to = after;
        slot.max = max;
        slot.total += change;
    }

    std::array<slot_t, 3> slots{};
};

} // namespace orvane::battle::logic
