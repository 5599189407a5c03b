#pragma once
// A unit's warp: it vanishes from its cell, leaving a shrinking copy of its puppet (the ghost),
// and grows at another cell, turned the way it jumped. An executor keeps the unit at its target
// for as long as something holds it; when the last holder lets go the unit jumps back.
#include "core/advancer.h"
#include "core/suicider.h"
#include "interface/actors/actor/actor.h"

#include <array>
#include <cstdint>
#include <memory>

namespace orvane::battle {
struct warp_command_t;
}

namespace orvane::Interface {

class implement_t;

// Where a warp goes: start and target cells (a coordinate of 0x80000000 is absent) with the
// directions (0..7) faced there.
struct warp_route_t {
    std::int32_t lead = 0;
    std::array<std::int32_t, 2> start_cell{};
    std::int32_t start_direction = 0;
    std::array<std::int32_t, 2> target_cell{};
    std::int32_t target_direction = 0;
};

// The world point of a cell, NaN in an absent coordinate, on the floor.
D3DXVECTOR3 warp_cell_position(const std::array<std::int32_t, 2>& cell);

class warp_t {
public:
    class executor_t;

    // The executor for the warp's own unit's actor (none for another's): the one alive, else a
    // new one, which moves the unit.
    std::shared_ptr<executor_t> executor(implement_t& owner, actor_t& actor);

    std::int32_t lead = 0;
    std::int32_t unit = 0;
    std::shared_ptr<const warp_route_t> route;
    std::weak_ptr<executor_t> cache;
    std::uint8_t returns = 1;
};

// The warp of a battle's warp record for the actor: one per record while the record lives, none
// once the record is turned off.
std::shared_ptr<warp_t> record_warp(implement_t& owner, const std::shared_ptr<battle::warp_command_t>& record,
                                    actor_t& actor);

class warp_t::executor_t {
public:
    static constexpr double jump_length = 0.2;
    static constexpr float target_offset = 2.0f;
    static constexpr float facing_target_offset = 0.5f; // when the target direction is 4
    static constexpr double return_visibility_hold = 0.3;
    static constexpr std::int32_t fade_priority = -2;

    class scale_down_t;
    class scale_up_t;

    executor_t(std::weak_ptr<implement_t> owner, actor_t& actor, std::shared_ptr<const warp_route_t> route,
               bool returns);
    executor_t(const executor_t&) = delete;
    executor_t& operator=(const executor_t&) = delete;
    // The return jump, when the actor and its presentation are still there.
    virtual ~executor_t();

    // Moves the actor to `position`, facing `direction`, with its pull base raised by `offset`;
    // the ghost left behind, when one could be made.
    std::shared_ptr<puppet::puppet_t> jump(actor_t& actor, const D3DXVECTOR3& position, std::int32_t direction,
                                           float offset);

    std::weak_ptr<actor_t> actor;
    std::shared_ptr<const warp_route_t> route;
    std::weak_ptr<scale_up_t> growth;
    // Set while a hidden unit is kept seen at its target.
    std::shared_ptr<void> token;
    std::uint8_t returns;

private:
    std::weak_ptr<implement_t> owner_;
};

// Shrinks the ghost's two pull values from the start factor to 0 over the jump, then lets the
// ghost go.
class warp_t::executor_t::scale_down_t : public suicider::node_t, public advancer::node_t {
public:
    scale_down_t(std::shared_ptr<puppet::puppet_t> ghost, double duration, float start, std::array<float, 2> base);
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<puppet::puppet_t> ghost;
    double elapsed = 0.0;
    double duration;
    float start;
    float end = 0.0f;
    std::array<float, 2> base;
};

// Grows the actor from nothing through a scale factor of its own; the factor goes when the node
// does, so the actor shows its full scale again.
class warp_t::executor_t::scale_up_t : public suicider::node_t,
                                       public suicider::has_on_suicide,
                                       public advancer::node_t {
public:
    scale_up_t(std::weak_ptr<actor_t> actor, double duration, std::shared_ptr<float> factor);
    void advance(const advancer::state_t& state) override;
    void on_suicide(bool teardown) override;

    std::weak_ptr<actor_t> actor;
    double elapsed = 0.0;
    double duration;
    float start = 0.0f;
    float end = 1.0f;
    float current = 0.0f;
    std::shared_ptr<float> factor;
};

} // namespace orvane::Interface
