#pragma once
// The holder of a puppet drawn as an X-file model: plays the puppet's motions as the mesh's
// animation sets with cross-fades, turns the mesh smoothly towards the puppet's direction,
// places it with a world matrix and lets the field renderer draw it. Locators follow named
// frames of the mesh.
#include "scene/field/model.h"
#include "scene/puppet/holder.h"

#include <deque>

namespace orvane::puppet {

// An animation set of the mesh: its index (-1: none) and period in seconds.
struct anim_ref_t {
    std::int32_t index = -1;
    double length = 0;
};

// A set started: its mode (the mesh's animation mode) and how far it had played when the next
// one was chosen.
struct history_entry_t {
    anim_ref_t animation;
    std::uint32_t mode = 0;
    double elapsed = 0;
};

// The model of the mesh folder's `name` with its material text, not drawn or animated by the
// global passes; null (with a line in the log) when it does not load.
scene::CModel* load_model(const basic_string_t<char>& name, std::int32_t unique);
// The same from a path, without the log line.
scene::CModel* load_model_file(const std::string& path, std::int32_t unique);

class model_t final : public holder_t {
public:
    static constexpr std::size_t history_size = 10;

    // Takes over one reference to `model`, which may be null.
    model_t(scene::CModel* model, bool fast_turn);
    ~model_t() override;

    void keep_alive(std::vector<std::shared_ptr<void>>&) override {}
    void snap_direction() override;
    std::unique_ptr<locater_t> locate(std::weak_ptr<implement_t> owner, std::string_view frame) override;
    double motion_length(std::string_view name) override;
    double label_length(std::string_view name) override { return motion_length(name); }
    bool play(std::string_view name, bool random) override;
    bool play_from(std::string_view name, double start) override;
    bool play_times(std::string_view name, double start, std::int32_t count) override;
    void stop() override;
    bool needs_fine_steps() const override { return true; }
    void advance(double dt) override;
    void place(const render::params_t* params, const float position[3], const float scale[2], const float extra[3],
               std::uint32_t colour) override;
    void render(const render::params_t& params, std::int32_t alpha, render_param_t& node) override;

    anim_ref_t find_model_animation(std::string_view name) const;
    // The fade into `next`, after settling back on the last motion shown long enough when the
    // current one was only just started.
    double transition_time(const anim_ref_t& next);

    scene::CModel* model() const { return model_; }
    float yaw() const { return yaw_; }
    const std::deque<history_entry_t>& history() const { return history_; }
    std::int32_t current_set() const { return current_set_; }

private:
    using end_callback_t = D3DObjectEventCallback;
    // The model is drawn by the field's passes while the puppet's alpha is above 0.
    void mark_drawn(std::int32_t alpha);
    bool start_model_animation(const anim_ref_t& animation, std::uint32_t mode, end_callback_t end, double fade,
                               double start);
    void set_end_callback(end_callback_t end);
    void set_mode(std::uint32_t mode);
    // One step of the model's clock with its animated flag set for the call.
    void update(double seconds);
    static void count_down_cycles(D3DObject* mesh, const char* set, void* event, std::uintptr_t holder);
    static void stop_after_cycle(D3DObject* mesh, const char* set, void* event, std::uintptr_t holder);

    scene::CModel* model_;
    std::int32_t remaining_repeats_ = 0;
    std::int32_t current_set_ = -1;
    float placed_position_[3] = {0, 0, 0};
    float placed_scale_[2] = {0, 0};
    float placed_yaw_ = 0;
    float yaw_;
    float turn_rate_;
    std::int32_t placed_alpha_ = 0;
    std::deque<history_entry_t> history_;
};

// A named frame of a model holder's mesh, while the animation node that owns the holder lives.
class model_locater_t final : public locater_t {
public:
    model_locater_t(std::weak_ptr<implement_t> owner, const d3d::frame_t* frame)
        : owner_(std::move(owner)), frame_(frame)
    {
    }
    D3DXMATRIX matrix() override;
    D3DXVECTOR3 position() override;
    D3DXVECTOR3 forward() override;
    D3DXVECTOR3 scale() override;
    D3DXQUATERNION rotation() override;
    D3DXVECTOR3 translation() override;
    bool decompose(D3DXVECTOR3& scale, D3DXQUATERNION& rotation, D3DXVECTOR3& translation) override;

private:
    // The scale, rotation and translation kept from a fresh decomposition.
    void refresh_parts();

    std::weak_ptr<implement_t> owner_;
    const d3d::frame_t* frame_;
    D3DXVECTOR3 position_{0, 0, 0}, forward_{0, 0, 0}, scale_{1, 1, 1}, translation_{0, 0, 0};
    D3DXQUATERNION rotation_{0, 0, 0, 1};
};

} // namespace orvane::puppet
