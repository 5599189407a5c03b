#pragma once
// Scopes over the device's states: each entry reads the current value, sets the new one, and
// the end writes the saved values back in reverse order. An entry whose read failed is neither
// changed nor restored.
#include "device/d3d/draw/graphic_blend.h"
#include "platform/d3d9/device.h"

#include <vector>

namespace orvane::graphic {

class state_stack_t {
public:
    state_stack_t();
    state_stack_t(const state_stack_t&) = delete;
    state_stack_t& operator=(const state_stack_t&) = delete;
    ~state_stack_t();

    // Saves the state, then sets it when a value is given.
    void render_state(D3DRENDERSTATETYPE state, const DWORD* value);
    void render_state(D3DRENDERSTATETYPE state, DWORD value) { render_state(state, &value); }
    // Sets the state even when it could not be read; restored only when it was.
    void force_render_state(D3DRENDERSTATETYPE state, DWORD value);
    void sampler_state(DWORD sampler, D3DSAMPLERSTATETYPE type, const DWORD* value);
    void sampler_state(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) { sampler_state(sampler, type, &value); }
    void stage_state(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value);
    void fvf(DWORD value);
    // Device objects: saved, and the texture and stream source unbound.
    void unbind_texture(DWORD stage);
    void unbind_stream_source();
    void keep_indices();
    void keep_light(DWORD index);
    // The extended blend; preset 1 is applied when asked and the read succeeded.
    void keep_blend_ex(bool apply_preset_1);
    // Restores every saved entry, the last saved first; runs once.
    void end();

private:
    enum class kind_t { render, sampler, stage, fvf, texture, stream, indices, light, light_enable, blend_ex };
    struct entry_t {
        kind_t kind;
        DWORD index;
        DWORD type;
        DWORD value;
        IUnknown* object = nullptr;
        UINT offset = 0;
        UINT stride = 0;
        // Kept in place, so that saving them allocates nothing.
        union object_state_t {
            D3DLIGHT9 light;
            raw_blend_ex_t blend_ex;
        } kept{};
    };
    // Stacks open and close many times a frame: their arrays go back to a spare list for the
    // next stack, so a steady frame allocates none.
    static std::vector<std::vector<entry_t>>& spare_arrays();

    std::vector<entry_t> saved_;
};

// The fixed set of the 2D pass: vertex format, device objects, render states, sampler 0 and
// the extended blend (preset 1).
class states_2d_t {
public:
    states_2d_t();
    void end() { stack_.end(); }

private:
    state_stack_t stack_;
};

// The set of the 3D render pass; the user's texture filters go to sampler 0 last.
class states_3d_t {
public:
    explicit states_3d_t(DWORD filter_min, DWORD filter_mag);
    void end() { stack_.end(); }

private:
    state_stack_t stack_;
};

// Texture stages that draw white minus the texture colour, modulated by the vertex colour.
// Meshes are drawn without shaders while it is open.
class invert_stage_scope {
public:
    invert_stage_scope();
    ~invert_stage_scope() { end(); }
    void end();

private:
    state_stack_t stack_;
    bool open_ = true;
    std::uint8_t saved_shader_path_;
};

// Whether meshes may be drawn with shaders (1 at start).
std::uint8_t& shader_path_enabled();

// The filter of 2D drawing: POINT when the letterbox shows the canvas at exactly its size,
// else LINEAR. Decided on the first call.
DWORD point_or_linear_filter();

} // namespace orvane::graphic
