#pragma once
// The dark: the 3D field darkened by a directional light of negative colour along the camera's
// orbit and by its ambient colour scaled down; 0.75 s in, held while on, 1.5 s out. Models the
// actors draw are lit without it (`cockpit_t::dark_state`).
#include "core/advancer.h"
#include "core/suicider.h"
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <memory>

namespace orvane::core {
class core_t;
class has_3d_implement_t;
} // namespace orvane::core

namespace orvane::Interface {

class dark_t : public suicider::node_t, public advancer::node_t, public suicider::has_on_suicide {
public:
    enum : int { fading_in = 0, holding = 1, fading_out = 2, done = 3 };
    static constexpr double fade_in_seconds = 0.75;
    static constexpr double fade_out_seconds = 1.5;

    // Registered in the core and kept alive by it; the core's 3D layer is the one darkened.
    static std::shared_ptr<dark_t> make(core::core_t& core, float level);
    dark_t(core::core_t& core, float level);

    void advance(const advancer::state_t& state) override;
    // One step of the states, then `apply` unless the overlay has ended.
    void step();
    // The light and ambient of `level`; at 0 the light slot goes back and the base ambient
    // returns.
    void apply();
    // Gives the light slot back and restores the base ambient.
    void on_suicide(bool teardown) override;

    // The 3D layer's base ambient colour (0 without a layer).
    std::uint32_t base_ambient() const;

    double target;
    int state = fading_in;
    bool on = true;
    double timer = 0;
    double level = 0;
    double fade_from = 0; // the level the fade-out started at
    int light_slot = -1;
    D3DLIGHT9 light{};
    bool active = true;
    core::core_t* core;
    std::weak_ptr<core::has_3d_implement_t> layer;

private:
    void start_fade_out();
    void leave();
};

} // namespace orvane::Interface
