#include "scene/puppet/apply_part.h"

#include "scene/puppet/holder.h"

namespace orvane::puppet {

bool apply_part(part_host_t& host, const anime_part_t* part)
{
    if (!part) {
        if (host.returns_to_passive()) {
            host.restore_passive(false);
        } else if (host.restarts()) {
            host.restore_passive(true);
        } else {
            host.drop_motion();
            host.holder().stop();
        }
        return false;
    }
    holder_t& holder = host.holder();
    if ((part->flags & anime_part_t::has_name) == 0) {
        holder.stop();
        return true;
    }
    const std::string_view name = part->name.view();
    if (part->flags & anime_part_t::has_count)
        return holder.play_times(name, part->flags & anime_part_t::has_start ? part->start : 0.0, part->count);
    if (part->flags & anime_part_t::has_start)
        return holder.play_from(name, part->start);
    return holder.play(name, host.random_phase());
}

} // namespace orvane::puppet
