#include "battle/act/motion_entry.h"

namespace orvane::battle::act {

motion_entries_t& motion_entries()
{
    static motion_entries_t entries;
    return entries;
}

motion_entry_t* find_motion(std::int32_t presentation_id, std::int32_t kind)
{
    const auto found = motion_entries().find({presentation_id, kind});
    return found == motion_entries().end() ? nullptr : found->second.get();
}

} // namespace orvane::battle::act
