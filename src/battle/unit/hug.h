#pragma once
// A hug: one unit (the holder) holds another, which moves with it and stays on the same side of
// it. Only the holder owns the record; the held unit's pointer expires when the holder drops it.
#include "battle/stratum/grid.h"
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

    // Where the held unit stands: its start cell until the holder moves, then the holder's cell
    // plus the hug direction.
    stratum::cell_pos held_position() const;
    // The held unit's area at that cell (1 x 1 when it is gone).
    stratum::cell_box pair() const;
};

struct hug_slot_t {
    std::shared_ptr<hug_t> owned;  // the hug this unit performs
    std::weak_ptr<hug_t> held_in; // the hug that holds this unit

    std::shared_ptr<unit_t> holder_unit() const;
    std::shared_ptr<unit_t> held_unit() const;
    bool in_hug() const { return owned || !held_in.expired(); }
    void release()
    {
        owned.reset();
        held_in.reset();
    }
};

std::shared_ptr<hug_t> begin_hug(unit_t& held, unit_t& holder);
struct hug_facing_t {
    std::shared_ptr<hug_t> hug;
    std::int32_t facing; // from the held unit towards the holder; -1 without a direction
};
hug_facing_t begin_hug_facing(unit_t& held, unit_t& holder);

struct hug_end_t {
    stratum::cell_pos position{0, 0};
    std::shared_ptr<unit_t> holder;
    std::shared_ptr<unit_t> held;
};
// Drops the caller's pointer; the result is empty when the held unit is gone.
hug_end_t end_hug(std::shared_ptr<hug_t>& hug);
// A new hug between the two, keeping the positions and direction of the holder's current one.
void renew_hug(unit_t& held, unit_t& holder);

} // namespace orvane::battle::unit
