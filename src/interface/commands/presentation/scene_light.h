#pragma once
// A scene light lent out of the 3D layer's eight slots: it fades in, stays while its holder
// lives, fades out after and gives its slot back.
#include "core/advancer.h"
#include "core/suicider.h"
#include "platform/d3d9/d3d9_types.h"

#include <memory>

namespace orvane::core {
class has_3d_implement_t;
}

namespace orvane::Interface {

class scene_light_t : public advancer::node_t, public suicider::node_t, public suicider::has_on_suicide {
public:
    scene_light_t(std::weak_ptr<core::has_3d_implement_t> layer, int slot, std::weak_ptr<void> holder, const D3DLIGHT9& light,
                  double fade_in, double fade_out);

    void advance(const advancer::state_t& state) override;
    void on_suicide(bool teardown) override;

    // Writes the current light into the slot and marks the slot in use.
    void show();

private:
    enum phase_t { fading_in = -1, lit = 0, fading_out = 1 };

    void set_colours(double factor);

    // Weak: the core's teardown can release this node after the layer has gone.
    std::weak_ptr<core::has_3d_implement_t> layer_;
    int slot_;
    std::weak_ptr<void> holder_;
    D3DLIGHT9 target_;
    D3DLIGHT9 current_;
    double fade_in_;
    double fade_out_;
    double elapsed_ = 0.0;
    phase_t phase_;
};

} // namespace orvane::Interface
