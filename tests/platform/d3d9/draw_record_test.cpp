#include "null_device.h"

#include "platform/d3d9/formats.h"
#include "platform/d3d9/vertex_format.h"

#include <array>
#include <cstring>

namespace orvane::test {
namespace {

using draw_record_test = null_device_test;

struct screen_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

TEST(vertex_format_test, fvf_layouts_follow_direct3d_order_and_sizes)
{
    using platform::d3d9::fvf_stride;
    EXPECT_EQ(fvf_stride(D3DFVF_XYZRHW | D3DFVF_DIFFUSE), 20u);
    EXPECT_EQ(fvf_stride(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1), 28u);
    EXPECT_EQ(fvf_stride(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_SPECULAR | D3DFVF_TEX2), 48u);
    EXPECT_EQ(fvf_stride(D3DFVF_XYZ | D3DFVF_TEX1 | D3DFVF_TEXCOORDSIZE3(0)), 24u);
    EXPECT_EQ(fvf_stride(D3DFVF_XYZB2 | D3DFVF_NORMAL), 32u);
    const auto elements = platform::d3d9::fvf_elements(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX2);
    ASSERT_TRUE(elements);
    ASSERT_EQ(elements->size(), 4u);
    EXPECT_EQ((*elements)[1].Usage, D3DDECLUSAGE_COLOR);
    EXPECT_EQ((*elements)[1].Offset, 12);
    EXPECT_EQ((*elements)[3].UsageIndex, 1);
    EXPECT_EQ((*elements)[3].Offset, 24);
    EXPECT_FALSE(platform::d3d9::fvf_elements(D3DFVF_NORMAL)) << "no position";
}

TEST_F(draw_record_test, a_draw_from_memory_is_recorded_with_its_vertices_and_state)
{
    const screen_vertex quad[4] = {{0, 0, 0, 1, 0xFFFF0000}, {10, 0, 0, 1, 0xFFFF0000},
                                   {0, 10, 0, 1, 0xFFFF0000}, {10, 10, 0, 1, 0xFF00FF00}};
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(screen_vertex)), S_OK);
    ASSERT_EQ(recorder->draws.size(), 1u);
    const auto& draw = recorder->draws[0];
    EXPECT_EQ(draw.kind, platform::d3d9::draw_kind_t::primitive_up);
    EXPECT_EQ(draw.primitive_count, 2u);
    ASSERT_EQ(draw.vertices.size(), sizeof quad);
    EXPECT_EQ(std::memcmp(draw.vertices.data(), quad, sizeof quad), 0);
    EXPECT_EQ(draw.state.render[D3DRS_ALPHABLENDENABLE], 1u);
    EXPECT_EQ(draw.state.fvf, D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
}

TEST_F(draw_record_test, draws_from_memory_leave_stream_zero_and_indices_unbound)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    IDirect3DIndexBuffer9* indices = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(80, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), S_OK);
    ASSERT_EQ(device->CreateIndexBuffer(12, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr), S_OK);
    ASSERT_EQ(device->SetStreamSource(0, buffer, 0, 20), S_OK);
    ASSERT_EQ(device->SetIndices(indices), S_OK);
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE), S_OK);

    const screen_vertex tri[3] = {};
    const std::uint16_t order[3] = {2, 1, 0};
    ASSERT_EQ(device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 3, 1, order, D3DFMT_INDEX16, tri, 20), S_OK);
    IDirect3DVertexBuffer9* bound = buffer;
    UINT offset = 1, stride = 1;
    ASSERT_EQ(device->GetStreamSource(0, &bound, &offset, &stride), S_OK);
    EXPECT_EQ(bound, nullptr);
    EXPECT_EQ(stride, 0u);
    IDirect3DIndexBuffer9* bound_indices = indices;
    ASSERT_EQ(device->GetIndices(&bound_indices), S_OK);
    EXPECT_EQ(bound_indices, nullptr);
    ASSERT_EQ(recorder->draws.size(), 1u);
    EXPECT_EQ(recorder->draws[0].indices, (std::vector<std::uint32_t>{2, 1, 0}));
    buffer->Release();
    indices->Release();
}

TEST_F(draw_record_test, buffer_draws_are_checked_against_the_buffer_sizes)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    IDirect3DIndexBuffer9* indices = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(4 * 20, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), S_OK);
    ASSERT_EQ(device->CreateIndexBuffer(6 * 2, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr), S_OK);
    void* data = nullptr;
    ASSERT_EQ(indices->Lock(0, 0, &data, 0), S_OK);
    const std::uint16_t order[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(data, order, sizeof order);
    indices->Unlock();
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE), S_OK);

    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3DERR_INVALIDCALL) << "no stream bound";
    ASSERT_EQ(device->SetStreamSource(0, buffer, 0, 20), S_OK);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), S_OK);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 1, 2), D3DERR_INVALIDCALL) << "reads past the end";
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), D3DERR_INVALIDCALL) << "no indices";
    ASSERT_EQ(device->SetIndices(indices), S_OK);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), S_OK);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 1, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 1, 0, 4, 0, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, -1, 0, 4, 0, 2), D3DERR_INVALIDCALL);
    ASSERT_EQ(device->SetStreamSource(0, buffer, 0, 12), S_OK);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3DERR_INVALIDCALL) << "stride below the format";
    ASSERT_EQ(recorder->draws.size(), 2u);
    EXPECT_EQ(recorder->draws[1].indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    buffer->Release();
    indices->Release();
}

TEST_F(draw_record_test, set_fvf_and_declarations_answer_each_other)
{
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), S_OK);
    IDirect3DVertexDeclaration9* from_fvf = nullptr;
    ASSERT_EQ(device->GetVertexDeclaration(&from_fvf), S_OK);
    ASSERT_NE(from_fvf, nullptr);
    D3DVERTEXELEMENT9 elements[4];
    UINT count = 0;
    ASSERT_EQ(from_fvf->GetDeclaration(nullptr, &count), S_OK);
    EXPECT_EQ(count, 3u) << "position, normal and the end marker";
    ASSERT_EQ(from_fvf->GetDeclaration(elements, &count), S_OK);
    EXPECT_EQ(elements[2].Stream, 0xFF);
    from_fvf->Release();

    const D3DVERTEXELEMENT9 layout[] = {{0, 0, D3DDECLTYPE_FLOAT3, 0, D3DDECLUSAGE_POSITION, 0},
                                        {0, 12, D3DDECLTYPE_FLOAT2, 0, D3DDECLUSAGE_TEXCOORD, 0},
                                        D3DDECL_END};
    IDirect3DVertexDeclaration9* declaration = nullptr;
    ASSERT_EQ(device->CreateVertexDeclaration(layout, &declaration), S_OK);
    ASSERT_EQ(device->SetVertexDeclaration(declaration), S_OK);
    DWORD fvf = 1;
    ASSERT_EQ(device->GetFVF(&fvf), S_OK);
    EXPECT_EQ(fvf, 0u);
    EXPECT_EQ(device->SetFVF(D3DFVF_DIFFUSE), D3DERR_INVALIDCALL);
    declaration->Release();
    DWORD after = 1;
    device->GetFVF(&after);
    IDirect3DVertexDeclaration9* current = nullptr;
    ASSERT_EQ(device->GetVertexDeclaration(&current), S_OK);
    EXPECT_EQ(current, nullptr) << "a released declaration is unbound";
}

TEST_F(draw_record_test, clear_fills_the_viewport_part_of_the_rectangles)
{
    const D3DVIEWPORT9 viewport{4, 0, 8, 8, 0.0f, 1.0f};
    ASSERT_EQ(device->SetViewport(&viewport), S_OK);
    const D3DRECT rect{0, 0, 6, 2};
    ASSERT_EQ(device->Clear(1, &rect, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF00FF00, 1.0f, 0), S_OK);
    ASSERT_EQ(recorder->clears.size(), 1u);
    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(back->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
    auto at = [&](int x, int y) {
        std::uint32_t v;
        std::memcpy(&v, static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
        return v;
    };
    EXPECT_EQ(at(3, 0), 0u);
    EXPECT_EQ(at(4, 0), 0xFF00FF00u);
    EXPECT_EQ(at(5, 1), 0xFF00FF00u);
    EXPECT_EQ(at(6, 0), 0u);
    EXPECT_EQ(at(4, 2), 0u);
    back->UnlockRect();
    back->Release();
    EXPECT_EQ(device->Clear(1, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0), D3DERR_INVALIDCALL);
}

// Stencil clears need a format with stencil bits, 8 or 4; a rectangle limits them like any clear.
TEST_F(draw_record_test, stencil_clears_take_the_formats_with_stencil_bits)
{
    struct format_case {
        D3DFORMAT format;
        HRESULT cleared;
    };
    const format_case cases[] = {
        {D3DFMT_D24S8, S_OK},
        {D3DFMT_D24X4S4, S_OK},
        {D3DFMT_D24X8, D3DERR_INVALIDCALL},
        {D3DFMT_D16, D3DERR_INVALIDCALL},
    };
    for (const format_case& c : cases) {
        IDirect3DSurface9* depth = nullptr;
        ASSERT_EQ(device->CreateDepthStencilSurface(64, 32, c.format, D3DMULTISAMPLE_NONE, 0, FALSE, &depth, nullptr),
                  S_OK)
            << c.format;
        ASSERT_EQ(device->SetDepthStencilSurface(depth), S_OK);
        recorder->clears.clear();
        const D3DRECT rect{2, 3, 10, 12};
        EXPECT_EQ(device->Clear(1, &rect, D3DCLEAR_STENCIL, 0, 1.0f, 5), c.cleared) << c.format;
        if (c.cleared == S_OK) {
            ASSERT_EQ(recorder->clears.size(), 1u);
            ASSERT_EQ(recorder->clears[0].call.areas.size(), 1u);
            const RECT& area = recorder->clears[0].call.areas[0];
            EXPECT_EQ((std::array<LONG, 4>{area.left, area.top, area.right, area.bottom}),
                      (std::array<LONG, 4>{2, 3, 10, 12}));
        }
        device->SetDepthStencilSurface(nullptr);
        depth->Release();
    }
    EXPECT_EQ(platform::d3d9::stencil_value_mask(D3DFMT_D24S8), 0xFFu);
    EXPECT_EQ(platform::d3d9::stencil_value_mask(D3DFMT_D24X4S4), 0x0Fu);
    EXPECT_EQ(platform::d3d9::stencil_value_mask(D3DFMT_D24X8), 0u);
}

} // namespace
} // namespace orvane::test
