#include "platform/d3d9/null_renderer.h"

#include "platform/d3d9/device.h"
#include "platform/d3d9/surface_ops.h"

#include <algorithm>
#include <cstring>

namespace orvane::platform::d3d9 {

namespace {

std::uint32_t index_at(const void* indices, D3DFORMAT format, UINT i)
{
    if (format == D3DFMT_INDEX32) {
        std::uint32_t value;
        std::memcpy(&value, static_cast<const std::byte*>(indices) + i * 4, 4);
        return value;
    }
    std::uint16_t value;
    std::memcpy(&value, static_cast<const std::byte*>(indices) + i * 2, 2);
    return value;
}

} // namespace

void null_renderer_t::draw(const draw_call_t& call, const device_state_t& state, std::uint32_t& dirty)
{
    draw_record_t record{call.kind, call.type, call.primitive_count, call.stride, *call.elements, {}, {}, state};
    const bool indexed = call.kind == draw_kind_t::indexed || call.kind == draw_kind_t::indexed_up;
    const std::byte* base =
        call.vertex_buffer ? call.vertex_buffer->data() + call.vertex_offset : call.vertex_memory;
    const std::int64_t first = indexed ? std::int64_t{call.base_vertex} + call.min_index : call.first_vertex;
    const UINT count = indexed ? call.vertex_range : call.vertex_count;
    const std::byte* from = base + first * call.stride;
    record.vertices.assign(from, from + static_cast<std::size_t>(count) * call.stride);
    if (indexed) {
        const void* indices = call.index_buffer ? static_cast<const void*>(call.index_buffer->data()) : call.index_memory;
        for (UINT i = 0; i < call.vertex_count; ++i)
            record.indices.push_back(index_at(indices, call.index_format, call.first_index + i));
    }
    draws.push_back(std::move(record));
    dirty = 0;
}

void null_renderer_t::clear(const clear_call_t& call, const device_state_t& state, std::uint32_t& dirty)
{
    IDirect3DSurface9* target = state.render_targets[0];
    clears.push_back({call, target});
    if (call.flags & D3DCLEAR_TARGET) {
        // The memory copy of the target gets the colour, so results can be read back.
        for (const RECT& area : call.areas)
            fill_memory(*target, area, call.colour);
    }
    dirty = 0;
}

void null_renderer_t::present(IDirect3DSurface9&) { ++presents; }

void null_renderer_t::color_fill(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour)
{
    fill_memory(surface, rect, colour);
}

void null_renderer_t::stretch_rect(IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                                   const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter)
{
    stretch_memory(source, source_rect, dest, dest_rect, filter);
}

null_renderer_t* null_renderer_of(IDirect3DDevice9* device)
{
    return device ? device->null_renderer() : nullptr;
}

} // namespace orvane::platform::d3d9
