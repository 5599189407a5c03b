#pragma once
// The dungeon camera's follow of one actor: on it at once while the camera is on target, else
// approaching it the faster the nearer it is, a little ahead of it while a camera lead of the
// actor lives; a live camera hold stops the follow.
#include "interface/actors/actor/actor_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::Interface {

class camera_focus_t {
public:
    // The camera is the one of the stage's 3D layer; without a layer nothing moves.
    camera_focus_t(actor_table_t& actors, actor_stage_t& stage) : actors(actors), stage(stage) {}

    // The unit's actor becomes the focus (a unit without one clears it); the state is 1 when
    // the camera's target is on the actor, else -1.
    void focus_actor(std::int32_t unit_id);
    void clear() { actor.reset(); }
    // A live focus actor and no live hold.
    bool active();
    // The focus actor's screen position less the camera target's, in pixels of the current view;
    // (0, 0) without a focus or on target.
    std::array<float, 2> screen_offset() const;
    // Every frame, after every other node of the core.
    void follow();

    std::int32_t state = 0; // 0 undecided, 1 on target, -1 away
    bool lead = false;
    D3DXVECTOR3 lead_offset{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 last_seen{0.0f, 0.0f, 0.0f};
    std::weak_ptr<actor_t> actor;
    std::vector<std::weak_ptr<void>> holds;

private:
    // None without a 3D layer.
    std::optional<D3DXVECTOR3> camera_target() const;
    void aim(const D3DXVECTOR3& point, const std::array<float, 3>& dampings) const;
    std::array<float, 3> default_dampings() const;
    void update_lead(actor_t& followed);

    actor_table_t& actors;
    actor_stage_t& stage;
};

} // namespace orvane::Interface
