#include "battle/logic/round_start.h"

#include "data/run_records.h"

namespace orvane::battle::logic {

void begin_round(unit::unit_t* /*player*/)
{
    data::capture_record_t& record = data::change_capture_record();
    ++record.own.stamp;
    ++record.races_stamp;
    record.catch_up = false;
    record.first_captures.clear();
}

} // namespace orvane::battle::logic
