#include "interface/hud/overlays/loss.h"

#include "core/core.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/actor_stage.h"
#include "interface/actors/decorations/footer.h"
#include "interface/actors/actor/weak_list.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/panels/vl_drawer.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

// The footer kinds whose HP gauge the loss hides.
bool gauge_hidden_by_loss(std::int32_t display_kind)
{
    return display_kind == 12 || display_kind == 13;
}

void apply_to(has_update_loss_t* drawer, double value)
{
    if (!drawer || drawer->loss_alpha == value)
        return;
    drawer->loss_alpha = value;
    drawer->update_loss();
}

} // namespace

std::shared_ptr<loss_t> loss_t::make(const std::shared_ptr<cockpit_t>& cockpit)
{
    auto made = std::make_shared<loss_t>(cockpit);
    cockpit->core->advancers.add(made);
    suicider::own(cockpit->core->owned_nodes, made);
    return made;
}

loss_t::loss_t(const std::shared_ptr<cockpit_t>& cockpit) : cockpit(cockpit), core(cockpit->core) {}

void loss_t::set_state(bool restore, bool immediate)
{
    if (restore) {
        token.reset();
    } else if (!token) {
        token = std::make_shared<int>(0);
        if (const std::shared_ptr<cockpit_t> live = cockpit.lock())
            hold_footers(*live);
    }
    if (immediate)
        value = restore ? std::nextafter(1.0, 0.0) : std::nextafter(0.0, 1.0);
    apply();
}

void loss_t::hold_footers(cockpit_t& live)
{
    drop_expired_back(footer_holds);
    footer_holds.push_back(token);
    for (const std::weak_ptr<actor_t>& entry : live.owner->radar_actors()) {
        const std::shared_ptr<actor_t> actor = entry.lock();
        if (actor && actor->footer && gauge_hidden_by_loss(actor->marker.display_kind))
            actor->footer->hold();
    }
}

void loss_t::apply()
{
    const std::shared_ptr<cockpit_t> live = cockpit.lock();
    if (!live)
        return;
    apply_to(live->pc_drawer.get(), value);
    apply_to(live->mp_drawer.get(), value);
    apply_to(live->tp_drawer.get(), value);
    if (const std::shared_ptr<dp_drawer_t> dp = live->dp_panel.lock(); dp && dp->owner)
        apply_to(dp.get(), value);
    for (const auto& [key, entry] : live->valets_by_key)
        if (const std::shared_ptr<vl_drawer_t> panel = live->find_valet_by_key(key))
            apply_to(panel.get(), value);
}

void loss_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    if (token) {
        if (value > 0.0) {
            value = std::max(0.0, value - fade_rate * state.advance_dt);
            apply();
        }
        return;
    }
    if (value >= 1.0)
        return;
    value += fade_rate * state.advance_dt;
    if (value >= 1.0) {
        value = 1.0;
        core->advancers.remove(this);
        apply();
        suicide();
        return;
    }
    apply();
}

} // namespace orvane::Interface
