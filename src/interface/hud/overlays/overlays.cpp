// The cockpit's scope, loss and dark overlays.
#include "core/core.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/overlays/dark.h"
#include "interface/hud/overlays/loss.h"
#include "interface/hud/overlays/scope.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

// The live loss overlay still in its core, or null.
std::shared_ptr<loss_t> registered_loss(const std::weak_ptr<loss_t>& slot)
{
    std::shared_ptr<loss_t> live = slot.lock();
    return live && live->owner ? live : nullptr;
}

} // namespace

void cockpit_t::scope(int level, const std::weak_ptr<void>& holder, bool shown)
{
    std::shared_ptr<scope_t> live = scope_overlay.lock();
    if (!live || live->level != level) {
        if (live)
            live->holders.clear();
        live = scope_t::make(*core, owner, level, shown);
        scope_overlay = live;
    }
    live->holders.push_back(holder);
}

void cockpit_t::loss(bool on, bool immediate)
{
    std::shared_ptr<loss_t> live = registered_loss(loss_overlay);
    if (!live)
        loss_overlay.reset();
    if (on) {
        if (!live) {
            live = loss_t::make(shared_from_this());
            loss_overlay = live;
        }
        live->set_state(false, immediate);
    } else if (live) {
        live->set_state(true, immediate);
    }
}

double cockpit_t::current_loss() const
{
    const std::shared_ptr<loss_t> live = registered_loss(loss_overlay);
    return live ? live->value : 1.0;
}

void cockpit_t::dark(float level, int key)
{
    if (std::isnan(level))
        level = 0.0f;
    if (level > 0.0f) {
        if (!dark_levels)
            dark_levels = std::make_unique<std::unordered_map<int, float>>();
        (*dark_levels)[key] = level;
    } else if (dark_levels) {
        dark_levels->erase(key);
    }
    const std::shared_ptr<dark_t> live = dark_overlay.lock();
    if (live)
        live->on = false;
    if (!dark_levels || dark_levels->empty())
        return;
    const auto highest = std::max_element(dark_levels->begin(), dark_levels->end(),
                                          [](const auto& a, const auto& b) { return a.second < b.second; });
    if (highest->second > 0.0f)
        dark_overlay = dark_t::make(*core, highest->second);
}

dark_state_t cockpit_t::dark_state() const
{
    const std::shared_ptr<dark_t> live = dark_overlay.lock();
    if (!live || !live->active || live->light_slot == -1)
        return {};
    return {true, live->light_slot, live->base_ambient()};
}

} // namespace orvane::Interface
