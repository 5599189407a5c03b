#include "core/frame_hit_record.h"

namespace orvane::core {

frame_hit_record_t& frame_hit_record()
{
    static frame_hit_record_t record;
    return record;
}

} // namespace orvane::core
