#pragma once
// The display holder of a puppet: one display object (a sprite, a parts-animated character, a
// model or an effect) that the puppet's animation node drives only through these operations.
// The holder takes its object out of the engine's global passes: it moves when the puppet
// advances and is drawn only through the puppet's render node.
#include "core/render_node.h"
#include "foundation/text/rc_string.h"
#include "platform/d3dx/d3dx_math.h"
#include "scene/puppet/facing.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace orvane::puppet {

class implement_t;
class puppet_t;

// What the animation node publishes of its placement for the late passes.
struct placement_t {
    float position[3] = {0, 0, 0};
    float width = 0, height = 0;
};

// The node's inverted-colour check.
class check_invert_t {
public:
    virtual ~check_invert_t() = default;
    virtual bool is_inverted() const = 0;
};

// The node as the holders' draw sees it: its published placement and inverted-colour check.
class render_param_t : public virtual check_invert_t {
public:
    virtual bool has_render_param() const = 0;
    // Only called while has_render_param() answers true.
    virtual void get_render_param(placement_t& out) const = 0;
};

// The record a puppet's render callback is given.
struct render_callback_param_t {
    virtual ~render_callback_param_t() = default;
    puppet_t* puppet = nullptr;
};

// The same, from the model's draw hook, with the model pass being drawn.
struct model_render_callback_param_t : render_callback_param_t {
    bool before = false; // true before the model is drawn, false after
    std::int32_t group = 0;
    std::int32_t layer = 0;
    std::uint32_t mask = 0;
};

using render_callback_t = std::function<bool(const render_callback_param_t&)>;

// A frame of the display object, located in the world.
class locater_t {
public:
    virtual ~locater_t() = default;
    virtual D3DXMATRIX matrix() = 0;
    virtual D3DXVECTOR3 position() = 0;
    virtual D3DXVECTOR3 forward() = 0;
    virtual D3DXVECTOR3 scale() = 0;
    virtual D3DXQUATERNION rotation() = 0;
    virtual D3DXVECTOR3 translation() = 0;
    virtual bool decompose(D3DXVECTOR3& scale, D3DXQUATERNION& rotation, D3DXVECTOR3& translation) = 0;
};

class holder_t {
public:
    holder_t() = default;
    holder_t(const holder_t&) = delete;
    holder_t& operator=(const holder_t&) = delete;
    virtual ~holder_t() = default;

    // What must stay loaded for the next floor: appended to `kept`.
    virtual void keep_alive(std::vector<std::shared_ptr<void>>& kept) = 0;
    // Forgets the facing the object turned to, so the next placement takes the direction at once.
    virtual void snap_direction() {}
    virtual bool is_drawn_late() const { return false; }
    virtual void set_drawn_late(bool /*late*/) {}
    virtual void set_render_callback(implement_t* /*node*/, render_callback_t /*callback*/) {}
    // A holder of its own showing the same; null where the kind cannot be duplicated.
    virtual std::unique_ptr<holder_t> clone() const { return nullptr; }
    virtual std::unique_ptr<locater_t> locate(std::weak_ptr<implement_t> /*owner*/, std::string_view /*frame*/)
    {
        return nullptr;
    }
    // Seconds the node times a motion by; 0 for a motion or label that is not found.
    virtual double motion_length(std::string_view name) = 0;
    virtual double label_length(std::string_view name) = 0;
    // Start a motion looping (at a random phase when asked), looping from a time into it, or
    // `count` times from a time into it and then stopping on its end. True when it started.
    virtual bool play(std::string_view name, bool random) = 0;
    virtual bool play_from(std::string_view name, double start) = 0;
    virtual bool play_times(std::string_view name, double start, std::int32_t count) = 0;
    // Leaves the object on its current frame with no end callback behind.
    virtual void stop() = 0;
    // Whether the node must advance this holder in small steps.
    virtual bool needs_fine_steps() const { return false; }
    virtual void advance(double dt) = 0;
    // `extra` is (0, 0, ground height or NaN); `colour` is ARGB. `params` is null when the node
    // places the puppet outside the frame's drawing.
    virtual void place(const render::params_t* params, const float position[3], const float scale[2],
                       const float extra[3], std::uint32_t colour) = 0;
    // One render pass's share of the object; alpha 0 draws nothing.
    virtual void render(const render::params_t& params, std::int32_t alpha, render_param_t& node) = 0;

    bool playing() const { return playing_; }
    const facing_t& facing() const { return facing_; }
    const basic_string_t<char>& motion_name() const { return motion_name_; }
    bool mirrored() const { return mirrored_; }
    // The base mirror; the object is drawn mirrored when it differs from the facing's flip.
    void set_mirrored(bool mirrored);
    bool effective_mirror() const { return effective_mirror_; }

    float direction = 0;                  // yaw in the world, radians
    float tilt = 0.017453292f;            // added before a view is chosen: one degree either way

protected:
    // Copies every shared field but playing.
    void copy_base(const holder_t& from);
    // Recomputes the facing from direction and tilt; the flip copy and effective mirror follow.
    void face();
    // Re-chooses at placement: true when the view index changed.
    bool reface();
    // At play time: the mode from the views the motion has, the motion name, then the facing.
    void choose_views(std::string_view name, const std::array<bool, 5>& views);

    bool playing_ = false;
    facing_t facing_;
    basic_string_t<char> motion_name_;
    float last_direction_ = FLT_MAX, last_tilt_ = FLT_MAX;
    bool mirrored_ = false;
    bool flip_ = false;
    bool effective_mirror_ = false;
};

} // namespace orvane::puppet
