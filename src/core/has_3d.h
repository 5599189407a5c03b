#pragma once
// The 3D layer of an engine core: the loaded field map and its models, the field's settings
// with a live copy, the damped field camera and perspective, eight light slots, camera shakes,
// the render container of 3D nodes and the batched blob shadows. It advances every sub-step as
// a node of its core and draws the 3D frame in the core's draw pass.
#include "core/advancer.h"
#include "core/camera_records.h"
#include "core/field_camera.h"
#include "core/field_setting.h"
#include "core/inputter.h"
#include "core/layer3d_ports.h"
#include "core/render_node.h"
#include "core/tracemode.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::core {

class core_t;

namespace SHADOW {

// A batch of shadow geometry drawn in the field's shadow pass.
class shadow_t {
public:
    shadow_t() = default;
    shadow_t(const shadow_t&) = delete;
    shadow_t& operator=(const shadow_t&) = delete;
    virtual void draw(const render::params_t& params) = 0;
    virtual ~shadow_t() = default;
};

} // namespace SHADOW

// What a field-loading callback fills: the field's settings, the new field map to load into,
// and the list of the field's models.
struct field_work_t {
    SFieldSetting& setting;
    field_map_t& field_map;
    std::vector<field_model_ptr>& models;
};

// The field's settings as loaded and as drawn, with the camera and perspective the live copy
// moves towards.
struct field_state_t {
    SFieldSetting definition;
    SFieldSetting live;
    std::shared_ptr<graphic::raw_camera_t> target_camera = graphic::default_camera();
    std::shared_ptr<graphic::raw_camera_t> own_camera =
        std::make_shared<graphic::raw_camera_t>(graphic::raw_camera_t{{1, 1, 1, 1, 1, 1}});
    std::shared_ptr<graphic::_FLDPERS> perspective = graphic::default_perspective();
    std::shared_ptr<graphic::_FLDPERS> own_perspective =
        std::make_shared<graphic::_FLDPERS>(graphic::_FLDPERS{{1, 1, 1, 1}});
    std::vector<camera_shake_t> shakes;
};

class has_3d_implement_t;

// The part of a mode that shows the 3D field.
class has_3d_t {
public:
    enum LAYER { back = 0, front = 1 };
    using implement_t = has_3d_implement_t;
    using field_callback_t = std::function<bool(field_work_t&)>;

    has_3d_t();
    virtual ~has_3d_t() = default;

    static std::shared_ptr<implement_t> make();
    // Loads a new field through the callback; false when the callback answered false or there
    // is none. The layer is fully set up for the new field either way.
    bool load_field(const field_callback_t& callback);

    std::shared_ptr<implement_t> implement;
};

class has_3d_implement_t : public advancer::node_t, public inputter::node_t, public tracemode::supplier_t {
public:
    // Advances after every other node of its core.
    static constexpr std::int32_t advance_priority = 0x7FFFFFFE;
    static constexpr std::int32_t input_priority = -0x7FFFFFFF;

    has_3d_implement_t();
    ~has_3d_implement_t() override;

    bool load_field(const has_3d_t::field_callback_t& callback);
    void advance(const advancer::state_t& state) override;
    void on_input(const inputter::state_t&) override {}

    // The target camera's look-at point, with the follow rates of x, y and z.
    void set_look_at(float x, float y, float z, float rate);
    void set_look_at(float x, float y, float z, const std::array<float, 3>& rates);

    // The first light slot not in use, or -1.
    int find_free_light() const;
    // False for an index above 7; the slot's in-use flag is left alone.
    bool set_light(unsigned index, const D3DLIGHT9& light);

    // The debug overlay's lines: 0 the camera, 1 the perspective, null for any other.
    const char* line(std::size_t index) override;

    // The view, perspective, world and viewport of the live settings.
    void apply_camera();
    // The mini-map's drawing state around models: `flag` set with one of the map's codes
    // (re)begins it, anything else ends it.
    void model_hook(bool flag, int code);
    // Makes `model_hook` the draw hook of every model of the field; a field loaded while the
    // mini-map lives gets it as well.
    void hook_models();

    core_t* core = nullptr;
    field_map_ptr field_map;
    std::vector<field_model_ptr> models;
    bool fog_on = false;
    // The core's 2D layer callback while a field map draws.
    std::function<void(has_3d_t::LAYER)> field_map_layers;
    std::uint32_t render_frame = 0;
    // The render-flag word the mode sets when it loads its field.
    std::uint32_t render_flags = 0;
    std::int32_t back_layer_code = 1;
    // While alive, effects update with mask 2 only.
    std::weak_ptr<void> effect_freeze;
    std::weak_ptr<minimap_t> minimap;
    std::vector<std::weak_ptr<SHADOW::shadow_t>> shadows;
    render::container_t renders;
    field_state_t field;

private:
    static int field_render_hook(int stage, std::uint32_t pass_id, field_map_t* map, void* user);
    // Unhooks the loaded models from this layer before they go or outlive it.
    void clear_model_hooks();
    void start_model_animations();
    void update_effects(double dt);

    std::string camera_text_;
    std::string perspective_text_;
};

// Registers an owner part's implementation with the core: its core link, an advance node, an
// input node and a line supplier of the core's debug overlay.
void attach_owner_to_core(has_3d_t& owner, core_t& core);

// Set while a 3D render pass or an effect update of a 3D layer runs.
bool& in_3d_pass();

// Sets the 3D-pass flag for its scope and puts the previous value back.
class pass_3d_scope {
public:
    pass_3d_scope() : saved_(in_3d_pass()) { in_3d_pass() = true; }
    ~pass_3d_scope() { in_3d_pass() = saved_; }
    pass_3d_scope(const pass_3d_scope&) = delete;
    pass_3d_scope& operator=(const pass_3d_scope&) = delete;

private:
    bool saved_;
};

} // namespace orvane::core
