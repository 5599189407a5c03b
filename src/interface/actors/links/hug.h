#pragma once
// A hug: the holder lifts the held actor's puppet to its side, keeps it there, and drops it back
// onto the held actor's own place when released. The core owns the hug; it places the held
// puppet before the puppets are drawn and removes itself once the drop has ended.
#include "core/advancer.h"
#include "core/render_node.h"
#include "core/suicider.h"
#include "foundation/types/pre_shared.h"
#include "interface/actors/actor/actor_stage.h"
#include "platform/d3dx/d3dx_math.h"
#include "scene/puppet/puppet.h"

#include <memory>

namespace orvane::Interface {

class actor_t;

class hug_t : public pre_shared::enable_pre_shared_from_this<hug_t>,
              public render::node_t,
              public advancer::node_t,
              public suicider::node_t {
public:
    enum stage_t { lifting, holding, dropping, done };
    // Seconds of the lift and of the drop.
    static constexpr double move_seconds = 0.3;

    // Placed by the scene's render pass when there is one, else by the core's advance.
    hug_t(std::weak_ptr<hug_t> self, core::core_t& core, core::has_3d_implement_t* scene,
          const std::shared_ptr<actor_t>& holder, const std::shared_ptr<actor_t>& held, bool immediate);

    bool holds(const actor_t& actor) const { return held == &actor; }
    bool held_by(const actor_t& actor) const { return holder == &actor; }
    // At once: the held puppet stays where the hug put it and the hug ends. Else the held puppet
    // drops onto its actor's place within the drop's time.
    void release(bool immediate);

    void prepare(const render::camera_info_t* camera) override;
    void render(const render::params_t&) override {}
    void advance(const advancer::state_t& frame) override;

    stage_t stage = lifting;
    double timer;
    D3DXVECTOR3 start{0.0f, 0.0f, 0.0f};
    // The held actor's place as the radar shows it, while the hug carries it.
    std::shared_ptr<D3DXVECTOR3> radar_position;

private:
    void place();
    void finish();

    const actor_t* holder;
    const actor_t* held;
    std::weak_ptr<actor_t> holder_link;
    std::weak_ptr<actor_t> held_link;
    std::weak_ptr<puppet::puppet_t> held_puppet;
    std::shared_ptr<const void> freeze;
    D3DXVECTOR3 holder_base{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 holder_offset{0.0f, 0.0f, 0.0f};
    bool drawn;
};

} // namespace orvane::Interface
