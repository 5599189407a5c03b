#pragma once
// A thrown item flying along its arc: the item sprite from the request's position to its
// target in `param1` seconds, `param2` above the straight line at half-way, growing to 1.25
// times its size there. The core owns it until it lands.
#include "core/advancer.h"
#include "core/effect_request.h"
#include "core/suicider.h"
#include "foundation/runtime/numeric.h"
#include "foundation/types/pre_shared.h"
#include "scene/puppet/puppet.h"

#include <memory>

namespace orvane::core {
class core_t;
class has_3d_implement_t;
} // namespace orvane::core

namespace orvane::Interface {

class fly_appearance_t : public pre_shared::enable_pre_shared_from_this<fly_appearance_t>,
                         public suicider::node_t,
                         public advancer::node_t {
public:
    static constexpr const char* item_resource = "BATTLE\\ITEM";
    static constexpr const char* passive_name = "ITEM005";

    // Made, registered with the core and placed at its start.
    static std::shared_ptr<fly_appearance_t> launch(core::core_t& core, core::has_3d_implement_t* scene,
                                                    const SEffectRequest& request);

    fly_appearance_t(std::weak_ptr<fly_appearance_t> self, core::has_3d_implement_t* scene,
                     const SEffectRequest& request);

    void advance(const advancer::state_t& state) override;

    D3DXVECTOR3 start;
    D3DXVECTOR3 end;
    double duration;
    quadratic_t height_curve;
    quadratic_t scale_curve;
    double elapsed = 0.0;
    std::shared_ptr<puppet::puppet_t> puppet;
    std::shared_ptr<void> passive;

private:
    void place(const D3DXVECTOR3& at, float scale);
};

// y = a (t + shift)^2 + b (t + shift) + c.
float curve_at(const quadratic_t& curve, float t);

} // namespace orvane::Interface
