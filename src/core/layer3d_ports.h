#pragma once
// What the 3D layer of an engine core asks of the layers above it: the field renderer and its
// models, the visual effects, the mini-map, and the device that turns the field's settings into
// a view. Each installs its port at start-up; until then, and in tests, the defaults stand in:
// empty fields, no effects, no device.
#include "core/effect_request.h"
#include "platform/sys/hresult.h"
#include "platform/sys/win_types.h"

#include <cstdint>
#include <memory>

// A running visual effect of the effect engine; only the engine sees inside it.
class CEffect;

namespace orvane::core {

struct SFieldSetting;
class has_3d_implement_t;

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
    // Makes the layer's model hook the model's draw hook: the layer hears of each draw before it
    // (flag set) and after it, with the drawn group as the code.
    virtual void hook_to_layer(has_3d_implement_t& layer) = 0;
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

// The device's fog as the fixed-function pipeline applies it: the mode (0 none, 1 exponential,
// 2 squared exponential, 3 linear), the density (modes 1 and 2) or the start (mode 3), the end.
struct effect_fog_t {
    bool fogOn = false;
    std::int32_t fogMode = 0;
    float fogDensityOrStart = 0;
    float fogEnd = 0;
};

class effect_port_t {
public:
    virtual ~effect_port_t() = default;
    virtual void update_effects(double /*dt*/) {}
    // Installs the process-wide update mask and answers the one it replaced.
    virtual std::uint32_t exchange_update_mask(std::uint32_t mask) { return mask; }
    // Sets the overlay switch (effects made while it is on move in the overlay's updates) and
    // answers the value it replaced.
    virtual bool exchange_effect_overlay(bool /*on*/) { return false; }
    // Groups 0-7 with their own states; 8 and above a plain pass.
    virtual void draw_effect_layer(int /*group*/, int /*filter*/) {}
    // Captures fog, camera and viewport for the effects before 3D drawing.
    virtual void refresh_effect_view() {}
    virtual void apply_effect_lights() {}
    // The view captured for this frame is no longer current.
    virtual void mark_effect_view_stale() {}
    // The device's fog; off when it cannot be read.
    virtual effect_fog_t read_effect_fog() { return {}; }
    // Takes an effect its holder owns out of the registry and deletes it.
    virtual void remove_effect(CEffect* /*effect*/) {}
    // Ends every effect when a game mode is torn down; effects their owners hold are only let go.
    virtual void clear_effects() {}
    // Sets the volume percent of the sounds effects start and answers the one it replaced.
    virtual std::int32_t exchange_sound_level(std::int32_t level) { return level; }
    // Starts a numbered effect; answers the effect a caller may keep, or null.
    virtual CEffect* play_effect(const SEffectRequest& /*request*/) { return nullptr; }
    // Passes a size (or other value) on to an effect a caller keeps.
    virtual void set_effect_param(CEffect* /*effect*/, float /*value*/) {}
    // Moves an effect a caller keeps.
    virtual void set_effect_position(CEffect* /*effect*/, const D3DXVECTOR3& /*position*/) {}
    // An effect a caller keeps joins the registry (unless it joined when made) as its owner's:
    // the loops update and draw it but never delete it.
    virtual void adopt_effect(CEffect* /*effect*/) {}
    // Sets how far into its life (seconds) an effect a caller made stands.
    virtual void set_effect_time(CEffect* /*effect*/, double /*seconds*/) {}
    // An effect a caller made and keeps becomes its owner's as it stands: the loops never delete
    // it (a finished one is only taken out of the registry, clear_effects only lets it go) and
    // the owner ends it with remove_effect. Answers whether the registry runs it.
    virtual bool hold_effect(CEffect* /*effect*/) { return false; }
    // Whether an effect a caller keeps is still in the registry.
    virtual bool effect_listed(CEffect* /*effect*/) { return false; }
    // An alpha from 0 to 255 for an effect a caller keeps (0 asks most effects to end).
    virtual void set_effect_active(CEffect* /*effect*/, std::int32_t /*value*/) {}
    // Runs one step of an effect the registry does not run: its time moves on by dt, then it
    // updates; false once it has finished.
    virtual bool run_effect(CEffect* /*effect*/, double /*dt*/) { return false; }
    // The particles that stream from a unit's aura: ten glows at random points of a horizontal
    // ring of `radius` around the position (the smoke's twenty, 0.6 above it) of `half_size`.
    virtual void spawn_aura_smoke(const D3DXVECTOR3& /*position*/, float /*radius*/, float /*half_size*/) {}
    virtual void spawn_aura_watery(const D3DXVECTOR3& /*position*/, float /*radius*/, float /*half_size*/) {}
    virtual void spawn_aura_red(const D3DXVECTOR3& /*position*/, float /*radius*/, float /*half_size*/) {}
    // The pulse in one of the catalogue's seven colours, kinds 0 to 6.
    virtual void spawn_aura_pulse(const D3DXVECTOR3& /*position*/, float /*radius*/, float /*half_size*/,
                                  std::int32_t /*kind*/)
    {
    }
    // Replaces any running ambient particle scene with one of the kind and its default picture,
    // its camera turned to the angles (degrees) over `transition` seconds; it runs until stopped.
    virtual void start_ambient_scene(std::int32_t /*kind*/, float /*speed*/, float /*size*/, double /*rate*/,
                                     const D3DXVECTOR3& /*angles*/, double /*transition*/)
    {
    }
    // Deletes the running ambient particle scene, if any.
    virtual void stop_ambient_scene() {}
    // The standard smoke puff.
    virtual void spawn_smoke_puff(const D3DXVECTOR3& /*position*/, float /*size*/) {}
    // A ring of smoke that registers itself; the drift may be null.
    virtual CEffect* make_smoke(const D3DXVECTOR3& /*position*/, float /*size*/, std::uint32_t /*argb*/,
                                const D3DXVECTOR3* /*drift*/, double /*interval*/, float /*factor*/,
                                float /*start_size*/)
    {
        return nullptr;
    }
};

// The drawing state of the presentation layer's mini-map, begun and ended around the models.
class minimap_t {
public:
    virtual ~minimap_t() = default;
    virtual void begin_drawing() = 0;
    virtual void end_drawing() = 0;

    bool drawing = false;
};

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
// One step of the effects as a frame runs it: the view and the lights captured, every effect
// advanced by `dt`, the captured view marked stale.
void step_effects(double dt);

// The effects' update mask, or their overlay switch, set for a scope and put back at its end,
// also when an exception leaves it.
class effect_mask_scope_t {
public:
    explicit effect_mask_scope_t(std::uint32_t mask) : saved_(effect_port().exchange_update_mask(mask)) {}
    ~effect_mask_scope_t() { effect_port().exchange_update_mask(saved_); }
    effect_mask_scope_t(const effect_mask_scope_t&) = delete;
    effect_mask_scope_t& operator=(const effect_mask_scope_t&) = delete;

private:
    std::uint32_t saved_;
};

class effect_overlay_scope_t {
public:
    explicit effect_overlay_scope_t(bool on) : saved_(effect_port().exchange_effect_overlay(on)) {}
    ~effect_overlay_scope_t() { effect_port().exchange_effect_overlay(saved_); }
    effect_overlay_scope_t(const effect_overlay_scope_t&) = delete;
    effect_overlay_scope_t& operator=(const effect_overlay_scope_t&) = delete;

private:
    bool saved_;
};
layer3d_device_port_t& layer3d_device_port();
// A null pointer puts the default back.
void install_scene_port(scene_port_t* port);
void install_effect_port(effect_port_t* port);
void install_layer3d_device_port(layer3d_device_port_t* port);

} // namespace orvane::core
