#pragma once
// The commands that move one unit's actor over many frames: a walk or flight to a cell, a run
// with the run motion, a launch into the air, a toss along an arc, a fall onto a floor, and a
// move there and back. Each holds still while the core is not running, finds its actor again at
// every step and finishes when the actor is gone.
#include "battle/stratum/grid.h"
#include "core/advancer.h"
#include "interface/commands/command/actor_command.h"
#include "platform/d3dx/d3dx_math.h"
#include "scene/puppet/holder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orvane::Interface {

class warp_t;

// a + (b - a) t, and a itself when a and b are the same point.
D3DXVECTOR3 lerp_position(const D3DXVECTOR3& a, const D3DXVECTOR3& b, float t);

class sustained_move_t : public sustained_actor_command_t, public advancer::node_t {
public:
    using sustained_actor_command_t::sustained_actor_command_t;

    void advance(const advancer::state_t& state) final;

protected:
    virtual void step(actor_t& actor, double dt) = 0;
};

// A move over the floor to a cell's centre; the height stays. A negative duration is seconds
// per cell, resolved at the start. Time left over at the end is spent by the actor's next
// horizontal move.
class horizontal_move_t : public sustained_move_t {
public:
    horizontal_move_t(implement_t* owner, std::int32_t unit_id, stratum::cell_pos cell, double duration,
                      double exponent);

    std::shared_ptr<int> camera_lead;
    stratum::cell_pos target_cell;
    D3DXVECTOR3 start{0.0f, 0.0f, 0.0f};
    D3DXVECTOR3 target;
    double elapsed = 0.0;
    double boost_time;
    double duration;
    double exponent;

protected:
    void begin(actor_t& actor) override;
    void end(actor_t* actor) override;
    void step(actor_t& actor, double dt) override;
};

class fly_t final : public horizontal_move_t {
public:
    // `seconds` for the whole flight (below 0 as 0).
    fly_t(implement_t* owner, std::int32_t unit_id, stratum::cell_pos cell, double seconds);
};

class run_t final : public horizontal_move_t {
public:
    static constexpr std::int32_t run_anime = 10;
    // How long the run motion goes on after the arrival.
    static constexpr double run_after_seconds = 0.1;

    run_t(implement_t* owner, std::int32_t unit_id, stratum::cell_pos cell, double seconds_per_cell);

    std::int32_t anime = run_anime;
    std::shared_ptr<void> run_handle;

protected:
    void begin(actor_t& actor) override;
    void end(actor_t* actor) override;
};

// Straight up from height 0 to 60 in 0.1 x sqrt(2.4) seconds.
class launch_t final : public sustained_move_t {
public:
    launch_t(implement_t* owner, std::int32_t unit_id);

    double elapsed = 0.0;
    double duration;
    double exponent = 1.0;
    float from = 0.0f;
    float to = 60.0f;

protected:
    void step(actor_t& actor, double dt) override;
};

// Up to `height` and down again along a parabola; a portion of 0.5 ends at the top.
class toss_t final : public sustained_move_t {
public:
    toss_t(implement_t* owner, std::int32_t unit_id, float height, double duration, double portion);

    double elapsed = 0.0;
    double duration;
    double portion;
    double a, b, c;
    double shift = 1.0;

protected:
    void step(actor_t& actor, double dt) override;
};

// Falls onto the floor height under gravity, 120 integration steps per second of game time
// scaled by the time scale. A time scale that is not a positive number lands at once.
class fall_t : public sustained_move_t {
public:
    static constexpr double gravity_default = 9.80665;

    fall_t(implement_t* owner, std::int32_t unit_id, float floor, double time_scale);

    float floor;
    double gravity = gravity_default;
    double speed = 0.0;
    double accumulated = 0.0;
    double time_scale;

protected:
    void step(actor_t& actor, double dt) override;
    virtual void on_height(actor_t& /*actor*/, float /*y*/) {}
};

class subside_t final : public fall_t {
public:
    subside_t(implement_t* owner, std::int32_t unit_id, double time_scale) : fall_t(owner, unit_id, 0.0f, time_scale)
    {
    }
};

// A fall through the floor to -52.5; once below the floor's height the puppet stops being pulled
// towards the camera (a shared height of 0) until the drop ends.
class drop_t final : public fall_t {
public:
    static constexpr float drop_floor = -52.5f;

    drop_t(implement_t* owner, std::int32_t unit_id, double time_scale)
        : fall_t(owner, unit_id, drop_floor, time_scale)
    {
    }

    std::shared_ptr<float> clip;

protected:
    void on_height(actor_t& actor, float y) override;
    void end(actor_t* actor) override;
};

// To a point, a stay there, and on to a cell's centre: the legs end at t1, t2 and t3 seconds.
class recipro_t final : public sustained_move_t {
public:
    recipro_t(implement_t* owner, std::int32_t unit_id, const stratum::cell_box& box, stratum::grid_point point, double go,
              double stay, double back);

    D3DXVECTOR3 start;
    double t1;
    D3DXVECTOR3 point;
    double t2;
    D3DXVECTOR3 cell_target;
    double t3;
    std::int32_t phase = 0;
    double elapsed = 0.0;

protected:
    void step(actor_t& actor, double dt) override;
};

// A hop out from the actor's place and back home: out along an arc towards a point at the
// distance in the angle's direction (or to `to`), waiting there until the out time ends, then
// back along a smooth arc. The bogeys stay still meanwhile; the end cell and direction, when
// given, become the new home and facing.
class step_t final : public sustained_move_t {
public:
    // The warp shown with the step, asked for the actor at the step's start (none: null).
    using warp_source_t = std::function<std::shared_ptr<warp_t>(actor_t&)>;
    struct shape_t {
        stratum::grid_point from;
        float angle = 0.0f;
        // Column, row and direction (-1: the facing stays).
        std::optional<std::array<std::int32_t, 3>> end;
        float out_height = 0.0f;
        float back_height = 0.0f;
        double out_duration = 0.0;
        double back_duration = 0.0;
        float distance = 0.0f;
        warp_source_t warp;
        std::optional<stratum::grid_point> to;
        double out_time = 0.0;
        // Home is where the actor stands when the step starts, not `from`.
        bool home_at_start = false;
    };
    // `from`, `angle` and `distance` of a step from a cell in one of the eight directions (a
    // diagonal's distance longer by sqrt 2; no angle outside 0..7).
    static shape_t toward(stratum::cell_pos cell, std::int32_t direction, float distance);
    // The same from a grid point (a box's centre).
    static shape_t toward_from(stratum::grid_point from, std::int32_t direction, float distance);

    step_t(implement_t* owner, std::int32_t unit_id, const shape_t& shape);

    struct arc_t {
        float a, b, c, shift;
        float at(float t) const { return a * (t + shift) * (t + shift) + b * (t + shift) + c; }
    };

    std::optional<std::array<std::int32_t, 3>> end_cell;
    bool home_at_start;
    D3DXVECTOR3 origin;
    D3DXVECTOR3 target;
    D3DXVECTOR3 home;
    double out_elapsed = 0.0;
    double out_duration;
    double back_elapsed = 0.0;
    double back_duration;
    double out_countdown;
    float out_height;
    float back_height;
    arc_t out_arc;
    arc_t back_arc;
    warp_source_t warp;
    std::shared_ptr<void> warp_product;
    std::shared_ptr<void> bogey_hold;

protected:
    void step(actor_t& actor, double dt) override;
    void end(actor_t* actor) override;
};

// A move to a cell's centre in its time, with smoke puffs behind (at most one a sub-step, smaller
// as it goes) when asked, turning to the direction at the end (-1 keeps the facing).
class move2_t final : public sustained_move_t {
public:
    static constexpr double puff_interval = 0.025;

    move2_t(implement_t* owner, std::int32_t unit_id, const stratum::cell_box& box, std::int32_t direction,
            double duration, bool smoke);

    D3DXVECTOR3 start;
    D3DXVECTOR3 target;
    double elapsed = 0.0;
    double duration;
    bool smoke;
    double puff_timer = puff_interval;
    std::int32_t direction;

protected:
    void step(actor_t& actor, double dt) override;
};

// A jump along an arc `rise` above the straight line that lands the actor's locator 0 on the
// other actor's locator (or place), following it while it moves.
class dynamic_t final : public sustained_move_t {
public:
    dynamic_t(implement_t* owner, std::int32_t unit_id, std::int32_t other_unit, std::int32_t locator,
              double duration, float rise);

    std::weak_ptr<actor_t> other_actor;
    std::unique_ptr<puppet::locater_t> other_locater;
    std::unique_ptr<puppet::locater_t> own_locater;
    double elapsed = 0.0;
    double duration;
    float rise;
    D3DXVECTOR3 start;
    D3DXVECTOR3 target;
    D3DXVECTOR3 offset{0.0f, 0.0f, 0.0f};
    float a = 0.0f, b = 0.0f, c = 0.0f, shift = 0.0f;

protected:
    void begin(actor_t& actor) override;
    void step(actor_t& actor, double dt) override;

private:
    void fit_arc();
};

// The actor's facing turned to the direction's yaw, and its puppet with it unless held.
void face_direction(actor_t& actor, std::int32_t direction);

} // namespace orvane::Interface
