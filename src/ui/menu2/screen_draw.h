#pragma once
// The toolkit's 2D drawing: filled, shaded and textured screen rectangles on the device the
// fonts draw on, inside a scope that puts back every state it changed.
#include "core/graphic_context.h"
#include "device/d3d/draw/graphic_states.h"
#include "platform/d3d9/device.h"

#include <cstdint>

namespace orvane::menu2 {

struct frect_t {
    float left = 0, top = 0, right = 0, bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool operator==(const frect_t&) const = default;
};

// The device of the Direct3D application; null while there is none.
IDirect3DDevice9* draw_device();

// The colour with its alpha multiplied by the opacity (clamped to 0..1).
D3DCOLOR with_opacity(D3DCOLOR colour, double opacity);

// Where layout units land on the screen: scale and offset of a drawing context's transform.
struct placement_t {
    float scale_x = 1, scale_y = 1, offset_x = 0, offset_y = 0;

    static placement_t of(const graphic::context_t& context);
    // The 1280 x 720 layout on the letterboxed view (the identity before a view is set).
    static placement_t layout();
    frect_t apply(const frect_t& rect) const;
};

// Keeps each state changed through the scope and puts them all back, last changed first, when
// the scope ends.
class state_scope_t {
public:
    explicit state_scope_t(IDirect3DDevice9* device) : device_(device) {}
    state_scope_t(const state_scope_t&) = delete;
    state_scope_t& operator=(const state_scope_t&) = delete;

    void render(D3DRENDERSTATETYPE state, DWORD value) { stack_.render_state(state, value); }
    void sampler(D3DSAMPLERSTATETYPE state, DWORD value) { stack_.sampler_state(0, state, value); }
    void stage(DWORD stage, D3DTEXTURESTAGESTATETYPE state, DWORD value) { stack_.stage_state(stage, state, value); }
    // The texture of stage 0 and the vertex format are saved once, then only set.
    void texture(IDirect3DBaseTexture9* texture);
    void fvf(DWORD fvf);

    // Alpha-blended 2D drawing without depth, fog, lighting or culling; stage 0 modulates the
    // texture (or passes the vertex colour when there is none) by the vertex colour.
    void begin_2d(bool point_filter);

    IDirect3DDevice9* device() const { return device_; }

private:
    IDirect3DDevice9* device_;
    graphic::state_stack_t stack_;
    bool texture_saved_ = false;
    bool fvf_saved_ = false;
};

// Draws inside a scope that began 2D drawing. Rectangles are screen pixels.
void fill_rect(state_scope_t& scope, const frect_t& rect, D3DCOLOR colour);
// Corner colours: top left, top right, bottom left, bottom right.
void fill_shaded_rect(state_scope_t& scope, const frect_t& rect, const D3DCOLOR (&corners)[4]);
// The source rectangle (texture coordinates 0..1) stretched over the rectangle.
void draw_texture(state_scope_t& scope, IDirect3DBaseTexture9* texture, const frect_t& rect, const frect_t& source,
                  D3DCOLOR colour);

} // namespace orvane::menu2
