#pragma once
// The sight batch of one viewer: what a refresh of its sight leaves to show until a flush turns
// it into orders (`sight_batch.h`).
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle::logic {

class pc_t;

struct scoped_t {
    struct hide_entry_t {
        std::int32_t unit_id = 0;
        // The object's hide handle: the actor stays hidden while it lives.
        std::weak_ptr<void> handle;
    };
    // Dropping the last owner of one of these ends what it kept on screen: sight tokens that
    // ended and the hide handles of objects shown again.
    std::vector<std::shared_ptr<void>> discards;
    std::set<std::int32_t> marked; // the units on the radar now
    bool dirty = false;            // the marked set must be sent
    // The viewer's remembered blind level and marked set; the flushes update them.
    pc_t* blind = nullptr;
    std::uint8_t early = 0;
    std::vector<hide_entry_t> hides;
};

} // namespace orvane::battle::logic
