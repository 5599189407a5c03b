#pragma once
// What a backend does for the device: the device keeps the state mirror and the resources and
// hands each draw, clear and present here with the state it applies to.
#include "platform/d3d9/resources.h"
#include "platform/d3d9/state.h"

#include <cstdint>
#include <vector>

namespace orvane::platform::d3d9 {

// Which parts of the state changed since the backend last saw it.
enum dirty_bits : std::uint32_t {
    dirty_render_states = 1u << 0,
    dirty_samplers = 1u << 1,
    dirty_stages = 1u << 2,
    dirty_transforms = 1u << 3,
    dirty_lighting = 1u << 4,
    dirty_viewport = 1u << 5,
    dirty_textures = 1u << 6,
    dirty_targets = 1u << 7,
    dirty_vertex_input = 1u << 8,
    dirty_clip_planes = 1u << 9,
    dirty_all = 0xFFFFFFFFu,
};

enum class draw_kind_t { primitive, indexed, primitive_up, indexed_up };

struct draw_call_t {
    draw_kind_t kind = draw_kind_t::primitive;
    D3DPRIMITIVETYPE type = D3DPT_TRIANGLELIST;
    UINT primitive_count = 0;
    UINT vertex_count = 0;  // vertices read by a plain draw, indices read by an indexed one
    // Vertex memory: a buffer (with the offset of vertex 0) or the caller's memory.
    IDirect3DVertexBuffer9* vertex_buffer = nullptr;
    const std::byte* vertex_memory = nullptr;
    UINT vertex_offset = 0;
    UINT stride = 0;
    INT base_vertex = 0;
    UINT first_vertex = 0;  // first vertex of a plain draw
    UINT min_index = 0;
    UINT vertex_range = 0;  // vertices an indexed draw may touch from min_index
    IDirect3DIndexBuffer9* index_buffer = nullptr;
    const void* index_memory = nullptr;
    D3DFORMAT index_format = D3DFMT_INDEX16;
    UINT first_index = 0;
    const std::vector<D3DVERTEXELEMENT9>* elements = nullptr; // stream 0 layout
};

struct clear_call_t {
    std::vector<RECT> areas; // the rectangles asked for, cut to the viewport (and scissor); none empty
    DWORD flags = 0;
    D3DCOLOR colour = 0;
    float z = 1.0f;
    DWORD stencil = 0;
};

class renderer_t {
public:
    virtual ~renderer_t() = default;

    // `dirty` says what changed since the last call; the backend clears what it took in.
    virtual void draw(const draw_call_t& call, const device_state_t& state, std::uint32_t& dirty) = 0;
    virtual void clear(const clear_call_t& call, const device_state_t& state, std::uint32_t& dirty) = 0;
    virtual void present(IDirect3DSurface9& back_buffer) = 0;
    virtual void set_swap_interval(int interval) = 0;
    // The window follows the new presentation size.
    virtual void resize(UINT width, UINT height) = 0;

    // Brings the memory copy of a surface the backend drew into up to date.
    virtual void read_back(IDirect3DSurface9& surface) = 0;
    // Fills a rectangle of a render-target surface (memory-only surfaces are filled by the device).
    virtual void color_fill(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour) = 0;
    // Copies between render targets and textures with scaling (point or linear filter).
    virtual void stretch_rect(IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                              const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter) = 0;
};

} // namespace orvane::platform::d3d9
