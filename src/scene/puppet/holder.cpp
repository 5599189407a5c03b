#include "scene/puppet/holder.h"

namespace orvane::puppet {

void holder_t::set_mirrored(bool mirrored)
{
    mirrored_ = mirrored;
    effective_mirror_ = mirrored_ != flip_;
}

void holder_t::copy_base(const holder_t& from)
{
    facing_ = from.facing_;
    motion_name_ = from.motion_name_;
    last_direction_ = from.last_direction_;
    last_tilt_ = from.last_tilt_;
    direction = from.direction;
    tilt = from.tilt;
    mirrored_ = from.mirrored_;
    flip_ = from.flip_;
    effective_mirror_ = from.effective_mirror_;
}

void holder_t::face()
{
    last_direction_ = direction;
    last_tilt_ = tilt;
    flip_ = update_facing(facing_, direction, tilt);
    effective_mirror_ = mirrored_ != flip_;
}

bool holder_t::reface()
{
    bool changed = false;
    // NaN never equals itself, so it always counts as a change.
    if (direction != last_direction_ || tilt != last_tilt_) {
        const std::int32_t old = facing_.view;
        face();
        changed = facing_.view != old;
    }
    effective_mirror_ = mirrored_ != flip_;
    return changed;
}

void holder_t::choose_views(std::string_view name, const std::array<bool, 5>& views)
{
    set_facing_mode(facing_, choose_facing_mode(views));
    motion_name_ = basic_string_t<char>(name);
    face();
}

} // namespace orvane::puppet
