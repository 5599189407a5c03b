// The cockpit's companion panels: adding, binding and removing them, and their arrangement.
#include "interface/hud/cockpit/cockpit.h"

#include "core/core.h"
#include "interface/actors/actor/node_start.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/panels/valet_relocater.h"
#include "interface/hud/panels/vl_drawer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvane::Interface {

namespace {

using panel_map_t = std::map<int, std::weak_ptr<vl_drawer_t>>;

// The live panel still in its core, or null.
std::shared_ptr<vl_drawer_t> registered(const panel_map_t& panels, int id)
{
    if (id == 0)
        return nullptr;
    const auto found = panels.find(id);
    if (found == panels.end())
        return nullptr;
    std::shared_ptr<vl_drawer_t> panel = found->second.lock();
    return panel && panel->owner ? panel : nullptr;
}

// A panel that is neither gone nor on its way out.
std::shared_ptr<vl_drawer_t> staying(const panel_map_t& panels, int id)
{
    std::shared_ptr<vl_drawer_t> panel = registered(panels, id);
    return panel && panel->present ? panel : nullptr;
}

struct placing_t {
    valet_order_t order;
    int key;
    std::shared_ptr<vl_drawer_t> panel;
};

bool placed_before(const placing_t& a, const placing_t& b)
{
    if (a.order.order_last != b.order.order_last)
        return !a.order.order_last;
    // An unbound panel's -1 counts as the largest order.
    const auto order_a = std::uint32_t(a.order.order);
    const auto order_b = std::uint32_t(b.order.order);
    if (order_a != order_b)
        return order_a < order_b;
    if (a.key != b.key)
        return a.key < b.key;
    return std::less<const vl_drawer_t*>()(a.panel.get(), b.panel.get());
}

} // namespace

void valet_relocater_t::on_suicide(bool quiet)
{
    if (quiet || !pending)
        return;
    pending = false;
    if (const std::shared_ptr<cockpit_t> owner = cockpit.lock())
        owner->arrange_valets(jump);
}

void cockpit_t::add_valet_panel(int key, int level, bool jump, double hp, double max_hp)
{
    if (key == 0)
        return;
    if (const std::shared_ptr<vl_drawer_t> panel = staying(valets_by_key, key)) {
        if (panel->level != level) {
            panel->level = level;
            panel->update_level(false);
        }
        if (panel->set_hp(hp, max_hp, jump))
            panel->update_hp(false);
        return;
    }
    const auto panel = pre_shared::make_pre_shared<vl_drawer_t>(*core, key, level, true, hp, max_hp);
    valets_by_key[key] = panel;
    // A panel made while the HUD is lost is as faded as the others; the loss only passes its
    // value on when it changes.
    if (const double loss = current_loss(); loss != panel->loss_alpha) {
        panel->loss_alpha = loss;
        panel->update_loss();
    }
    relocate_valets(jump);
}

void cockpit_t::bind_valet_unit(int unit, const valet_order_t& order, int& key, bool jump)
{
    if (unit == 0)
        return;
    if (key != 0) {
        const std::shared_ptr<vl_drawer_t> panel = staying(valets_by_key, key);
        if (!panel) {
            valets_by_key.erase(key);
            return;
        }
        panel->order = order.order;
        panel->order_last = order.order_last;
        std::weak_ptr<vl_drawer_t>& entry = valets_by_unit[unit];
        const bool changed = entry.lock() != panel;
        entry = panel;
        if (changed)
            relocate_valets(jump);
        return;
    }
    const auto found = valets_by_unit.find(unit);
    if (found == valets_by_unit.end())
        return;
    if (const std::shared_ptr<vl_drawer_t> panel = found->second.lock()) {
        key = panel->unit_key;
        panel->order = -1;
        panel->order_last = false;
    }
    valets_by_unit.erase(found);
    relocate_valets(jump);
}

void cockpit_t::remove_valet_panel(int unit, bool jump)
{
    int key = 0;
    bind_valet_unit(unit, {-1, false}, key, jump);
    if (key == 0)
        return;
    if (const std::shared_ptr<vl_drawer_t> panel = staying(valets_by_key, key)) {
        panel->present = false;
        panel->move({vl_drawer_t::outside_x, panel->position.y}, jump, true);
        std::erase_if(valets_by_unit, [&](const auto& entry) { return entry.second.lock() == panel; });
    }
    valets_by_key.erase(key);
    relocate_valets(jump);
}

void cockpit_t::relocate_valets(bool jump)
{
    if (const std::shared_ptr<valet_relocater_t> pending = relocater.lock(); pending && pending->owner) {
        pending->jump = pending->jump || jump;
        return;
    }
    auto made = std::make_shared<valet_relocater_t>(weak_from_this(), jump);
    start_node(*core, made);
    relocater = made;
}

void cockpit_t::arrange_valets(bool jump)
{
    std::vector<placing_t> placings;
    for (const auto& [key, weak] : valets_by_key)
        if (std::shared_ptr<vl_drawer_t> panel = weak.lock())
            placings.push_back({{panel->order, panel->order_last}, key, std::move(panel)});
    std::sort(placings.begin(), placings.end(), placed_before);

    std::shared_ptr<dp_drawer_t> dp = dp_panel.lock();
    if (placings.empty()) {
        if (dp) {
            if (jump)
                dp->hide(true);
            else if (dp->hide_timer < 0)
                dp->hide_timer = dp_drawer_t::hide_delay;
        }
        return;
    }
    if (dp && dp->owner) {
        if (dp->hide_timer >= 0)
            dp->show(jump);
    } else {
        dp = pre_shared::make_pre_shared<dp_drawer_t>(*core, current_loss());
        dp_panel = dp;
        dp->show(jump);
    }
    dp->set_value(dp_value, false);
    for (std::size_t i = 0; i < placings.size(); ++i)
        placings[i].panel->place(int(i) + 1, jump);
}

std::shared_ptr<vl_drawer_t> cockpit_t::find_valet_by_key(int key) const
{
    return registered(valets_by_key, key);
}

std::shared_ptr<vl_drawer_t> cockpit_t::find_valet_by_unit(int unit) const
{
    return registered(valets_by_unit, unit);
}

} // namespace orvane::Interface
