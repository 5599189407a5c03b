#pragma once
// Pictures over the whole screen that fade in (0.75 s), hold, fade out (1.5 s) and, while they
// repeat, blink on after 1.5 s dark: the alert with its warning sound and siren, and the
// anacoustic overlay, which keeps the sound muted while it repeats.
#include "core/advancer.h"
#include "core/suicider.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {
class DSSound;
}

namespace orvane::core {
class core_t;
}

namespace orvane::widget {
class image_box_t;
}

namespace orvane::Interface {

class override_image_t : public suicider::node_t, public advancer::node_t {
public:
    enum : int { fading_in = 0, holding = 1, fading_out = 2, pausing = 3 };
    static constexpr double fade_in_seconds = 0.75;
    static constexpr double hold_seconds = 0.5;
    static constexpr double fade_out_seconds = 1.5;
    static constexpr double pause_seconds = 1.5;

    // The picture at the layout's centre, transparent, drawn at `priority`.
    override_image_t(core::core_t& core, std::uint32_t picture, std::int32_t priority);

    virtual void start(core::core_t& /*core*/) {}
    virtual void stop() {}
    void advance(const advancer::state_t& state) override;

    int state = fading_in;
    bool repeat = false;
    double timer = 0;
    double opacity = 0;
    std::shared_ptr<widget::image_box_t> image;

protected:
    // One step of the cycle; false when the overlay has ended.
    bool step(double dt);
};

class alert_t : public override_image_t {
public:
    static constexpr std::uint32_t picture = 1300;
    static constexpr std::int32_t priority = 4;
    static constexpr double warning_delay = 0.1;
    static constexpr double siren_delay = 2.0;
    static constexpr double siren_interval = 12.0;

    // The live alert of the slot, or a new one; switched on (its sounds timed afresh) unless it
    // already repeats.
    static std::shared_ptr<alert_t> ensure(std::weak_ptr<alert_t>& slot, core::core_t& core);

    explicit alert_t(core::core_t& core);
    // The siren fades out.
    ~alert_t() override;

    void start(core::core_t& core) override;
    void stop() override;
    void advance(const advancer::state_t& state) override;

    double first_sound_timer = DBL_MAX;
    double repeat_sound_timer = DBL_MAX;
    std::vector<DSSound*> sounds; // the siren playing, one reference each
};

class anacoustic_t : public override_image_t {
public:
    static constexpr std::uint32_t picture = 1302;
    static constexpr std::int32_t priority = 5;

    static std::shared_ptr<anacoustic_t> ensure(std::weak_ptr<anacoustic_t>& slot, core::core_t& core);

    explicit anacoustic_t(core::core_t& core);

    void start(core::core_t& core) override;
    void stop() override;

    std::shared_ptr<int> mute;
};

// Switches off the slot's live overlay: it finishes its cycle's fade-out and ends.
template <class Overlay>
void switch_off(const std::weak_ptr<Overlay>& slot)
{
    const std::shared_ptr<Overlay> live = slot.lock();
    if (!live || !live->owner)
        return;
    live->repeat = false;
    live->stop();
}

} // namespace orvane::Interface
