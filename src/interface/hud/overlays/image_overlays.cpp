#include "interface/hud/overlays/image_overlays.h"

#include "core/core.h"
#include "core/ports.h"
#include "device/sound/sound_cache.h"
#include "interface/actors/actor/node_start.h"
#include "interface/hud/cockpit/layout_projection.h"
#include "interface/hud/overlays/released_sounds.h"
#include "interface/hud/overlays/sound_mute.h"
#include "ui/widget/boxes.h"

#include <utility>

namespace orvane::Interface {

namespace {

template <class Overlay>
std::shared_ptr<Overlay> ensure_overlay(std::weak_ptr<Overlay>& slot, core::core_t& core)
{
    std::shared_ptr<Overlay> live = slot.lock();
    if (!live || !live->owner) {
        live = std::make_shared<Overlay>(core);
        start_node(core, live);
        slot = live;
    }
    if (!live->repeat) {
        live->repeat = true;
        live->start(core);
    }
    return live;
}

void release_siren(std::vector<DSSound*>& sounds)
{
    release_sounds(std::exchange(sounds, {}));
}

} // namespace

override_image_t::override_image_t(core::core_t& core, std::uint32_t picture, std::int32_t priority)
    : image(std::make_shared<widget::image_box_t>(picture))
{
    image->set_position(layout_centre_x, layout_centre_y);
    image->set_align({0, 1}); // centred on the layout's centre, covering the screen
    image->set_opacity(0.0);
    image->set_priority(priority, 1.0f);
    core.draws.add(image);
}

bool override_image_t::step(double dt)
{
    timer += dt;
    switch (state) {
    case fading_in:
        if (timer < fade_in_seconds) {
            opacity = timer / fade_in_seconds;
        } else {
            opacity = 1.0;
            timer = 0;
            state = holding;
        }
        image->set_opacity(opacity);
        break;
    case holding:
        if (!repeat || timer >= hold_seconds) {
            state = fading_out;
            timer = 0;
        }
        break;
    case fading_out:
        if (timer < fade_out_seconds) {
            opacity = 1.0 - timer / fade_out_seconds;
        } else {
            opacity = 0;
            timer = 0;
            state = pausing;
        }
        image->set_opacity(opacity);
        break;
    default:
        if (!repeat) {
            suicide();
            return false;
        }
        if (timer >= pause_seconds) {
            state = fading_in;
            timer = 0;
        }
        break;
    }
    return true;
}

void override_image_t::advance(const advancer::state_t& state)
{
    if (state.running)
        step(state.advance_dt);
}

std::shared_ptr<alert_t> alert_t::ensure(std::weak_ptr<alert_t>& slot, core::core_t& core)
{
    return ensure_overlay(slot, core);
}

alert_t::alert_t(core::core_t& core) : override_image_t(core, picture, priority) {}

alert_t::~alert_t()
{
    release_siren(sounds);
}

void alert_t::start(core::core_t& /*core*/)
{
    first_sound_timer = warning_delay;
    repeat_sound_timer = siren_delay;
}

void alert_t::stop()
{
    release_siren(sounds);
}

void alert_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    const double dt = state.advance_dt;
    if (!step(dt))
        return;
    first_sound_timer -= dt;
    if (first_sound_timer <= 0) {
        first_sound_timer = DBL_MAX;
        core::shell_port().play_sound("ef026");
    }
    repeat_sound_timer -= dt;
    if (repeat_sound_timer <= 0 && repeat) {
        repeat_sound_timer = siren_interval;
        std::vector<DSSound*> siren;
        play_sound_by_name("sc700", 1.0f, 0.0f, &siren);
        for (DSSound* previous : std::exchange(sounds, std::move(siren)))
            previous->Release();
    }
}

std::shared_ptr<anacoustic_t> anacoustic_t::ensure(std::weak_ptr<anacoustic_t>& slot, core::core_t& core)
{
    return ensure_overlay(slot, core);
}

anacoustic_t::anacoustic_t(core::core_t& core) : override_image_t(core, picture, priority) {}

void anacoustic_t::start(core::core_t& core)
{
    if (!mute)
        mute = sound_mute_t::acquire(core);
}

void anacoustic_t::stop()
{
    mute.reset();
}

} // namespace orvane::Interface
