#include "battle/logic/rules/round_start.h"

#include "battle/unit/player_unit.h"
#include "data/record/run_records.h"

namespace orvane::battle::logic {

void begin_round(unit::unit_t* player)
{
    if (auto* own = dynamic_cast<unit::player_unit_t*>(player))
        own->hit_units.clear();
    data::capture_record_t& record = data::change_capture_record();
    ++record.own.stamp;
    ++record.races_stamp;
    record.catch_up = false;
    record.first_captures.clear();
}

} // namespace orvane::battle::logic
