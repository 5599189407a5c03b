#pragma once
// What the 3D layer of an engine core asks of the layers above it: the field renderer and its
// models, the visual effects, the mini-map, and the device that turns the field's settings into
// a view. Each installs its port at start-up; until then, and in tests, the defaults stand in:
// empty fields, no effects, no device.
#include "platform/sys/hresult.h"
#include "platform/sys/win_types.h"

#include <cstdint>
#include <memory>

namespace orvane::core {

struct SFieldSetting;

// A field map as its holders see it (the scene layer's own class derives from it).
class field_map_t {
public:
    field_map_t() = default;
    field_map_t(const field_map_t&) = delete;
    field_map_t& operator=(const field_map_t&) = delete;
    virtual ~field_map_t() = default;
};
using field_map_ptr = std::shared_ptr<field_map_t>;

// A placed model of a field, held by the 3D layer.
class field_model_t {
public:
    virtual ~field_model_t() = default;
    // Removes the model's draw hook (callback and user data).
    virtual void clear_draw_hook() = 0;
    // The model's mesh object has an animation controller.
    virtual bool has_animation() const = 0;
    virtual HRESULT set_animation(int set, double blend) = 0;
    // The mesh object's name, or null.
    virtual const char* object_name() const = 0;
};
using field_model_ptr = std::shared_ptr<field_model_t>;

// Called by the field renderer at each stage of its passes; the pass id is 0 for the scene pass.
// Non-zero lets the pass go on.
using field_render_hook_t = int (*)(int stage, std::uint32_t pass_id, field_map_t* map, void* user);

// The field stages of a scene pass, in the order the renderer reaches them, and the closing one.
inline constexpr int field_scene_stages[] = {1, 5, 6, 14, 9, 13};
inline constexpr int field_closing_stage = 15;

class scene_port_t {
public:
    virtual ~scene_port_t() = default;

    // A new field map; the default holds nothing.
    virtual field_map_ptr make_field_map();
    // The process-wide render hook of field drawing.
    virtual void set_render_hook(field_render_hook_t hook, void* user);
    // Removes the hook when `user` is the one registered with it.
    virtual void release_render_hook(void* user);
    // Draws one frame of the field; the default draws an empty field: its scene stages, then
    // the closing stage, each told to the hook.
    virtual void draw_field_map(field_map_t& map, const SFieldSetting& live, const RECT& screen);
    // Advances every animated model of the fields.
    virtual void update_models(double /*dt*/) {}

protected:
    field_render_hook_t hook_ = nullptr;
    void* hook_user_ = nullptr;
};

class effect_port_t {
public:
    virtual ~effect_port_t() = default;
    virtual void update_effects(double /*dt*/) {}
    // Installs the process-wide update mask and answers the one it replaced.
    virtual std::uint32_t exchange_update_mask(std::uint32_t mask) { return mask; }
    // Groups 0-7 with their own states; 8 and above a plain pass.
    virtual void draw_effect_layer(int /*group*/, int /*filter*/) {}
    // Captures fog, camera and viewport for the effects before 3D drawing.
    virtual void refresh_effect_view() {}
    virtual void apply_effect_lights() {}
    // The view captured for this frame is no longer current.
    virtual void mark_effect_view_stale() {}
};

// The drawing state of the presentation layer's mini-map, begun and ended around the models.
class minimap_t {
public:
    virtual ~minimap_t() = default;
    virtual void begin_drawing() = 0;
    virtual void end_drawing() = 0;

    bool drawing = false;
};

class has_3d_implement_t;

// The device side of the 3D layer, installed by the graphics layer.
class layer3d_device_port_t {
public:
    virtual ~layer3d_device_port_t() = default;
    // The view of the field's current camera; a shaking camera draws its offsets from the
    // program's random generator.
    virtual void build_view(const SFieldSetting& /*live*/) {}
    // The live perspective, the identity world and the default viewport.
    virtual void set_projection(const SFieldSetting& /*live*/) {}
    // The layer's work at one stage of the field renderer's scene pass.
    virtual void field_stage(has_3d_implement_t& /*layer*/, int /*stage*/) {}
};

scene_port_t& scene_port();
effect_port_t& effect_port();
// Advances the effects with an update mask installed for the call.
void update_effects_masked(double dt, std::uint32_t mask);
layer3d_device_port_t& layer3d_device_port();
// A null pointer puts the default back.
void install_scene_port(scene_port_t* port);
void install_effect_port(effect_port_t* port);
void install_layer3d_device_port(layer3d_device_port_t* port);

} // namespace orvane::core
