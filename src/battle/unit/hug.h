#pragma once
// A hug: one unit (the holder) holds another, which moves with it and stays on the same side of
// it. Only the holder owns the record; the held unit's pointer expires when the holder drops it.
#include "battle/unit/unit_ref.h"

#include <cstdint>
#include <memory>

namespace orvane::battle::unit {

struct hug_t {
    unit_ref_t holder;
    unit_ref_t held;
    std::int32_t holder_now_x = 0;
    std::int32_t holder_now_z = 0;
    std::int32_t holder_start_x = 0;
    std::int32_t holder_start_z = 0;
    std::int32_t held_start_x = 0;
    std::int32_t held_start_z = 0;
    std::int32_t dir = 0; // from the holder to the held unit
};

struct hug_slot_t {
    std::shared_ptr<hug_t> owned;  // the hug this unit performs
    std::weak_ptr<hug_t> held_in; // the hug that holds this unit

    void release()
    {
        owned.reset();
        held_in.reset();
    }
};

} // namespace orvane::battle::unit
