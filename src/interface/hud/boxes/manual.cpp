#include "interface/hud/boxes/manual.h"

#include "core/core.h"
#include "interface/hud/cockpit/cockpit.h"

#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

constexpr std::uint8_t f2_key = 0x3C;

} // namespace

manual_t::drawer_t::drawer_t() : manual_draw_t(std::nanf(""), 0.0)
{
    set_priority(drawer_priority, drawer_depth);
}

void manual_t::drawer_t::draw(graphic::context_t& /*context*/)
{
    manual_draw_t::draw();
}

manual_t::manual_t(std::weak_ptr<manual_t> self, core::core_t& core, const std::function<void()>& on_end)
    : click_wait_t(std::move(self), core, on_end, {}, std::numeric_limits<double>::max()),
      drawer(std::make_shared<drawer_t>())
{
    core.draws.add(drawer);
}

bool manual_t::decide_pressed() const
{
    return click_wait_t::decide_pressed() || key_newly_pressed(f2_key);
}

std::shared_ptr<manual_t> cockpit_t::open_manual(const std::function<void()>& on_end)
{
    return pre_shared::make_pre_shared<manual_t>(*core, on_end);
}

} // namespace orvane::Interface
