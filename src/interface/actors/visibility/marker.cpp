#include "interface/actors/visibility/marker.h"

#include "core/core.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/node_start.h"
#include "interface/actors/actor/weak_list.h"

namespace orvane::Interface {

namespace {

bool& blind_flag()
{
    static bool blind = false;
    return blind;
}

// The detection bit that shows a display kind whatever the sight; -1 for none.
int detection_bit(std::int32_t display_kind)
{
    switch (display_kind) {
    case 1:
        return 2;
    case 2:
        return 5;
    case 3:
        return 4;
    case 4:
        return 3;
    case 5:
    case 6:
        return 6;
    default:
        return display_kind >= 7 && display_kind <= 12 ? 1 : -1;
    }
}

} // namespace

bool marker_blind()
{
    return blind_flag();
}

void set_marker_blind(bool blind)
{
    blind_flag() = blind;
}

void marker_t::update(actor_stage_t& presentation)
{
    if (display_kind == never_shown) {
        visible = false;
        return;
    }
    if (display_kind == always_shown || known) {
        visible = true;
        return;
    }
    if (marked) {
        if (!marker_blind()) {
            drop_expired_back(holds);
            visible = holds.empty();
            if (visible) {
                if (remembered_kind()) {
                    known = true;
                    presentation.marker_book().known.insert(std::uint32_t(unit_id));
                }
                return;
            }
        }
        const std::shared_ptr<actor_t> owner = actor.lock();
        if (owner && watcher.expired())
            watcher = start_node(presentation.node_core(), std::make_shared<watcher_t>(owner, this, presentation));
    }
    const std::int32_t detection = presentation.marker_book().detection;
    if (detection != 0) {
        const int bit = detection_bit(display_kind);
        visible = bit >= 0 && (detection >> bit & 1) != 0;
        return;
    }
    visible = false;
}

void marker_t::reset(actor_stage_t& presentation)
{
    visible = false;
    if (display_kind == always_shown) {
        known = true;
        return;
    }
    if (known) {
        known = false;
        presentation.marker_book().known.erase(std::uint32_t(unit_id));
    }
}

marker_t::watcher_t::watcher_t(std::weak_ptr<actor_t> actor, marker_t* marker, actor_stage_t& presentation)
    : actor_(std::move(actor)), marker_(marker), presentation_(presentation)
{
}

void marker_t::watcher_t::advance(const advancer::state_t& /*state*/)
{
    if (actor_.expired()) {
        suicide();
        return;
    }
    drop_expired_back(marker_->holds);
    if (!marker_->holds.empty())
        return;
    const bool blind = marker_blind();
    set_marker_blind(false);
    marker_->update(presentation_);
    set_marker_blind(blind);
    suicide();
}

void hold_marker(actor_t& actor, const std::weak_ptr<void>& handle)
{
    if (handle.expired())
        return;
    drop_expired_back(actor.marker.holds);
    actor.marker.holds.push_back(handle);
    actor.marker.update(*actor.presentation);
}

} // namespace orvane::Interface
