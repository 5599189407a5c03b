#include "interface/actors/effects/white_flash.h"

#include "core/core.h"
#include "interface/actors/actor/node_start.h"
#include "ui/widget/boxes.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

// Above every display of the dungeon but the topmost few.
constexpr draw::priority_id flash_priority = 0x7FFFFFFC;
constexpr float flash_depth = 1.0f;
constexpr D3DCOLOR white = 0xFFFFFFFF;

constexpr double fade_in_seconds = 0.1;
constexpr double short_hold_seconds = 0.1;
constexpr double long_hold_seconds = 0.3;
constexpr double short_fade_out_seconds = 0.3;
constexpr double long_fade_out_seconds = 0.8;

} // namespace

white_t::white_t(std::weak_ptr<white_t> self, core::core_t& core, bool long_flash)
    : enable_pre_shared_from_this(self), long_flash(long_flash),
      box(std::make_shared<widget::solid_box_t>(menu2::frect_t{0.0f, 0.0f, 1280.0f, 720.0f}, white)), core_(core)
{
    box->set_opacity(0.0);
    box->set_priority(flash_priority, flash_depth);
    core.draws.add(box);
    start_node(core, std::shared_ptr<white_t>(self));
}

white_t::~white_t() = default;

void white_t::advance(const advancer::state_t& running)
{
    if (!running.running)
        return;
    elapsed += running.advance_dt;
    switch (state) {
    case made:
        state = fading_in;
        elapsed = 0.0;
        duration = fade_in_seconds;
        return;
    case fading_in:
        box->set_opacity(duration == 0.0 ? 1.0 : std::clamp(elapsed / duration, 0.0, 1.0));
        if (elapsed >= duration) {
            elapsed = 0.0;
            duration = long_flash ? long_hold_seconds : short_hold_seconds;
            state = holding;
        }
        return;
    case holding:
        if (elapsed < duration)
            return;
        elapsed = 0.0;
        duration = long_flash ? long_fade_out_seconds : short_fade_out_seconds;
        state = fading_out;
        [[fallthrough]];
    case fading_out:
        box->set_opacity(std::clamp(1.0 - elapsed / duration, 0.0, 1.0));
        if (elapsed >= duration) {
            state = done;
            elapsed = 0.0;
            end();
        }
        return;
    default:
        end();
    }
}

void white_t::end()
{
    core_.advancers.remove(this);
    suicide();
}

std::shared_ptr<white_t> make_white_flash(core::core_t& core, bool long_flash)
{
    return pre_shared::make_pre_shared<white_t>(core, long_flash);
}

void playBombRemove(core::core_t& core, bool long_flash)
{
    make_white_flash(core, long_flash);
}

} // namespace orvane::Interface
