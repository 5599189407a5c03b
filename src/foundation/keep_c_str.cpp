#include "foundation/keep_c_str.h"

#include <array>
#include <mutex>

namespace orvane {

namespace {

constexpr std::size_t kept_slot_count = 32;

struct kept_ring_t {
    std::mutex lock;
    std::array<std::string, kept_slot_count> slots;
    std::size_t next = 0;
};

kept_ring_t& kept_ring()
{
    static kept_ring_t ring;
    return ring;
}

// The ring and its lock exist before any caller can reach them.
[[maybe_unused]] const bool created_at_start_up = (kept_ring(), true);

} // namespace

const char* keep_c_str(std::string&& text)
{
    if (text.empty())
        return "";
    kept_ring_t& ring = kept_ring();
    std::lock_guard guard(ring.lock);
    std::string& slot = ring.slots[ring.next];
    ring.next = (ring.next + 1) % kept_slot_count;
    slot = std::move(text);
    return slot.c_str();
}

} // namespace orvane
