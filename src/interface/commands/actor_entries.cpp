// The facade's actor entries: the puppets of actor rows behind the battle's seam.
#include "interface/commands/interface.h"

namespace orvane::Interface {

namespace {

// The battle reads a motion's lead, hit and end times, its length, and 1 when it has times.
battle::motion_values_t motion_values(const motion_header_t& header)
{
    return {header.lead, header.hit, header.end, header.length, header.timed ? 1.0 : 0.0};
}

string_t motion_name(const char* motion)
{
    return string_t(motion ? motion : "");
}

} // namespace

void interface_t::preload_actor(std::int32_t row_id)
{
    impl->preloads().preload_puppet(row_id);
}

battle::motion_values_t interface_t::kind_motion_values(std::int32_t row_id, const char* motion) const
{
    return motion_values(impl->preloads().kind_motion_header(row_id, motion_name(motion)));
}

} // namespace orvane::Interface
