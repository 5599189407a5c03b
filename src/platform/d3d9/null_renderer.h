#pragma once
// The backend of logic tests: no window and no drawing. Draws, clears and presents are
// recorded with the state they were made in; fills and copies work on the memory copies.
#include "platform/d3d9/renderer.h"

#include <cstddef>
#include <set>
#include <vector>

namespace orvane::platform::d3d9 {

struct draw_record_t {
    draw_kind_t kind;
    D3DPRIMITIVETYPE type;
    UINT primitive_count;
    UINT stride;
    std::vector<D3DVERTEXELEMENT9> elements;
    // The vertices the draw could read (from the first one, or from min_index when indexed)
    // and the indices as 32-bit values.
    std::vector<std::byte> vertices;
    std::vector<std::uint32_t> indices;
    device_state_t state;
};

struct clear_record_t {
    clear_call_t call;
    IDirect3DSurface9* target;
};

class null_renderer_t final : public renderer_t {
public:
    void draw(const draw_call_t& call, const device_state_t& state, std::uint32_t& dirty) override;
    void clear(const clear_call_t& call, const device_state_t& state, std::uint32_t& dirty) override;
    void present(IDirect3DSurface9& back_buffer) override;
    void set_swap_interval(int interval) override { swap_interval = interval; }
    void resize(UINT, UINT) override {}
    void read_back(IDirect3DSurface9&) override {}
    void color_fill(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour) override;
    void stretch_rect(IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                      const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter) override;

    // Reads the device then refuses, as a driver may, so that callers' fallbacks can be tested.
    std::set<D3DRENDERSTATETYPE> refused_render_state_reads;
    bool refuse_fvf_read = false;
    // Vertex buffers made before one is refused (as a driver out of memory refuses it); the count
    // is then spent. Negative: none refused.
    int vertex_buffers_before_refusal = -1;

    std::vector<draw_record_t> draws;
    std::vector<clear_record_t> clears;
    int presents = 0;
    int swap_interval = 1;
};

// The null backend of a device made with it, else none.
null_renderer_t* null_renderer_of(IDirect3DDevice9* device);

} // namespace orvane::platform::d3d9
