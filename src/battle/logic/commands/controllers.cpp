#include "battle/logic/commands/controllers.h"

#include "data/record/run_records.h"

#include <algorithm>

namespace orvane::battle::logic {

ai_t::ai_t(const Xorshift::xorshift_t<64>& seed, std::int32_t capture_mark_1, std::int32_t capture_mark_2)
    : random_0(seed), random_1(seed), random_2(seed), random_3(seed), capture_mark_1(capture_mark_1),
      capture_mark_2(capture_mark_2)
{
    random_1.discard(1);
    random_2.discard(2);
    random_3.discard(3);
}

void ai_t::new_turn()
{
    log_t::new_turn();
    turn_hold_1 = turn_hold_2 = turn_hold_3 = turn_hold_4 = false;
    hug_begun = false;
}

std::pair<std::int32_t, std::int32_t> capture_stamps()
{
    const data::capture_record_t& record = data::capture_record();
    return {record.own.stamp, record.races_stamp};
}

void record_trail(cell_trail_t& trail, std::int32_t cell, std::size_t maximum)
{
    if (trail.empty()) {
        trail.push_front(cell);
        return;
    }
    if (cell == trail.front() || cell == -1)
        return;
    if (trail.front() == -1)
        trail.pop_front();
    std::erase(trail, cell);
    trail.push_front(cell);
    if (trail.size() > maximum)
        trail.resize(maximum);
}

} // namespace orvane::battle::logic
