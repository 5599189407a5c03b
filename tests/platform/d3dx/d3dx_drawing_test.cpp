#include "platform/d3d9/null_device.h"
#include "platform/d3dx/d3dx_line.h"
#include "platform/d3dx/d3dx_mesh.h"
#include "platform/d3dx/d3dx_quad_batch.h"

#include <cmath>
#include <cstring>

namespace orvane::test {
namespace {

using drawing_test = null_device_test;

struct line_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

std::vector<line_vertex> vertices_of(const platform::d3d9::draw_record_t& draw)
{
    std::vector<line_vertex> out(draw.vertices.size() / sizeof(line_vertex));
    std::memcpy(out.data(), draw.vertices.data(), draw.vertices.size());
    return out;
}

TEST_F(drawing_test, a_line_is_a_quad_as_wide_as_asked_around_its_points)
{
    ID3DXLine* line = nullptr;
    ASSERT_EQ(D3DXCreateLine(device, &line), S_OK);
    ASSERT_EQ(line->SetWidth(4.0f), S_OK);
    EXPECT_EQ(line->SetWidth(0.0f), D3DERR_INVALIDCALL);
    const D3DXVECTOR2 points[3] = {{10, 10}, {20, 10}, {20, 30}};
    ASSERT_EQ(line->Draw(points, 3, 0xFF00FF00), S_OK);
    ASSERT_EQ(recorder->draws.size(), 1u);
    const auto vertices = vertices_of(recorder->draws[0]);
    ASSERT_EQ(vertices.size(), 12u) << "two segments, two triangles each";
    float top = 1e9f, bottom = -1e9f, right = -1e9f;
    for (int i = 0; i < 6; ++i) { // the horizontal segment
        top = std::min(top, vertices[i].y);
        bottom = std::max(bottom, vertices[i].y);
        EXPECT_EQ(vertices[i].colour, 0xFF00FF00u);
    }
    for (int i = 6; i < 12; ++i)
        right = std::max(right, vertices[i].x);
    EXPECT_FLOAT_EQ(top, 8.0f);
    EXPECT_FLOAT_EQ(bottom, 12.0f);
    EXPECT_FLOAT_EQ(right, 22.0f);
    EXPECT_EQ(line->Release(), 0u);
}

TEST_F(drawing_test, antialiased_lines_fade_to_clear_over_a_pixel_at_their_edges)
{
    ID3DXLine* line = nullptr;
    ASSERT_EQ(D3DXCreateLine(device, &line), S_OK);
    line->SetWidth(3.0f);
    line->SetAntialias(TRUE);
    EXPECT_TRUE(line->GetAntialias());
    const D3DXVECTOR2 points[2] = {{0, 5}, {10, 5}};
    ASSERT_EQ(line->Draw(points, 2, 0x80FFFFFF), S_OK);
    const auto vertices = vertices_of(recorder->draws.at(0));
    for (const line_vertex& v : vertices) {
        const float off = std::fabs(v.y - 5.0f);
        if (off <= 1.0f + 1e-5f)
            EXPECT_EQ(v.colour >> 24, 0x80u) << "core at " << v.y;
        else
            EXPECT_EQ(v.colour >> 24, 0u) << "fringe at " << v.y;
        EXPECT_LE(off, 2.0f + 1e-5f);
    }
    line->Release();
}

TEST_F(drawing_test, begin_and_end_put_back_the_states_they_changed)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    device->SetTexture(0, texture);
    device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    ID3DXLine* line = nullptr;
    ASSERT_EQ(D3DXCreateLine(device, &line), S_OK);
    ASSERT_EQ(line->Begin(), S_OK);
    EXPECT_EQ(line->Begin(), D3DERR_INVALIDCALL);
    const D3DXVECTOR3 points[2] = {{0, 0, 0.5f}, {1, 0, 0.5f}};
    const D3DXMATRIX identity(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    ASSERT_EQ(line->DrawTransform(points, 2, &identity, 0xFFFFFFFF), S_OK);
    ASSERT_EQ(recorder->draws.size(), 1u);
    const auto& drawn = recorder->draws[0].state;
    EXPECT_EQ(drawn.render[D3DRS_CULLMODE], static_cast<DWORD>(D3DCULL_NONE));
    EXPECT_EQ(drawn.render[D3DRS_ZENABLE], static_cast<DWORD>(D3DZB_TRUE)) << "depth is the caller's";
    EXPECT_EQ(drawn.textures[0], nullptr);
    // Clip x 0..1 is the right half of the 64-pixel-wide viewport: x 31.5 to 63.5.
    const auto vertices = vertices_of(recorder->draws[0]);
    EXPECT_FLOAT_EQ(vertices[0].x, 31.5f);
    EXPECT_FLOAT_EQ(vertices[1].x, 63.5f);
    EXPECT_FLOAT_EQ(vertices[0].z, 0.5f);
    ASSERT_EQ(line->End(), S_OK);

    DWORD value = 0, fvf = 0;
    device->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCULL_CW));
    device->GetFVF(&fvf);
    EXPECT_EQ(fvf, D3DFVF_XYZ | D3DFVF_NORMAL);
    IDirect3DBaseTexture9* bound = nullptr;
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, texture);
    bound->Release();
    line->Release();
    texture->Release();
}

TEST_F(drawing_test, segments_reaching_behind_the_eye_are_left_out)
{
    ID3DXLine* line = nullptr;
    ASSERT_EQ(D3DXCreateLine(device, &line), S_OK);
    D3DXMATRIX w_is_z(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0); // clip w = z
    const D3DXVECTOR3 points[3] = {{0, 0, 1}, {1, 0, 2}, {1, 0, -1}};
    ASSERT_EQ(line->DrawTransform(points, 3, &w_is_z, 0xFFFFFFFF), S_OK);
    ASSERT_EQ(recorder->draws.size(), 1u);
    EXPECT_EQ(recorder->draws[0].primitive_count, 2u) << "only the first segment";
    line->Release();
}

TEST_F(drawing_test, a_quad_batch_draws_once_per_run_of_one_texture)
{
    IDirect3DTexture9* a = nullptr;
    IDirect3DTexture9* b = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &a, nullptr), S_OK);
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &b, nullptr), S_OK);
    platform::d3dx::quad_batch_t batch(device);
    const platform::d3dx::screen_quad_t quad{0, 0, 8, 8, 0, 0, 1, 1, 0xFFFFFFFF};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(batch.add(a, quad), S_OK);
    EXPECT_TRUE(recorder->draws.empty()) << "gathered, not drawn";
    ASSERT_EQ(batch.add(b, quad), S_OK);
    ASSERT_EQ(batch.flush(), S_OK);
    ASSERT_EQ(recorder->draws.size(), 2u);
    EXPECT_EQ(recorder->draws[0].primitive_count, 6u);
    EXPECT_EQ(recorder->draws[0].state.textures[0], a);
    EXPECT_EQ(recorder->draws[1].primitive_count, 2u);
    EXPECT_EQ(recorder->draws[1].state.textures[0], b);
    EXPECT_EQ(recorder->draws[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7, 8, 9, 10,
                                                                      10, 9, 11}));
    EXPECT_EQ(batch.flush(), S_OK);
    EXPECT_EQ(recorder->draws.size(), 2u) << "nothing left to draw";
    a->Release();
    b->Release();
}

TEST_F(drawing_test, a_subset_draws_each_range_of_its_attribute_in_table_order)
{
    ID3DXMesh* mesh = nullptr;
    ASSERT_EQ(D3DXCreateMeshFVF(6, 18, 0, D3DFVF_XYZ, device, &mesh), S_OK);
    // Attributes out of order, attribute 2 in two ranges, attribute 1 in an empty one.
    const D3DXATTRIBUTERANGE table[] = {
        {2, 0, 1, 0, 3}, {0, 1, 2, 3, 6}, {1, 3, 0, 9, 0}, {2, 3, 3, 9, 9},
    };
    ASSERT_EQ(mesh->SetAttributeTable(table, DWORD(std::size(table))), S_OK);
    const struct {
        DWORD attribute;
        std::vector<UINT> primitives;
    } cases[] = {{2, {1, 3}}, {0, {2}}, {1, {}}, {7, {}}};
    for (const auto& c : cases) {
        recorder->draws.clear();
        EXPECT_EQ(mesh->DrawSubset(c.attribute), S_OK);
        std::vector<UINT> drawn;
        for (const auto& draw : recorder->draws)
            drawn.push_back(draw.primitive_count);
        EXPECT_EQ(drawn, c.primitives) << "attribute " << c.attribute;
    }
    mesh->Release();
}

TEST_F(drawing_test, a_subset_draws_from_the_meshs_buffers_whose_bytes_change_only_with_a_lock_that_may_write)
{
    ID3DXMesh* mesh = nullptr;
    ASSERT_EQ(D3DXCreateMeshFVF(1, 3, 0, D3DFVF_XYZ, device, &mesh), S_OK);
    const D3DXATTRIBUTERANGE range{0, 0, 1, 0, 3};
    ASSERT_EQ(mesh->SetAttributeTable(&range, 1), S_OK);
    void* data = nullptr;
    ASSERT_EQ(mesh->LockVertexBuffer(0, &data), S_OK);
    const float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    std::memcpy(data, corners, sizeof corners);
    mesh->UnlockVertexBuffer();
    ASSERT_EQ(mesh->LockIndexBuffer(0, &data), S_OK);
    const WORD indices[3] = {0, 2, 1};
    std::memcpy(data, indices, sizeof indices);
    mesh->UnlockIndexBuffer();

    // The version a backend compares to decide whether to take the vertices in again.
    const auto drawn_version = [&] {
        recorder->draws.clear();
        EXPECT_EQ(mesh->DrawSubset(0), S_OK);
        const auto& draw = recorder->draws.at(0);
        EXPECT_EQ(draw.kind, platform::d3d9::draw_kind_t::indexed);
        EXPECT_EQ(draw.indices, (std::vector<std::uint32_t>{0, 2, 1}));
        return draw.state.streams[0].buffer->version();
    };
    const auto first = drawn_version();
    EXPECT_EQ(recorder->draws[0].vertices.size(), sizeof corners);
    EXPECT_EQ(std::memcmp(recorder->draws[0].vertices.data(), corners, sizeof corners), 0);
    EXPECT_EQ(drawn_version(), first) << "drawn again unchanged";
    ASSERT_EQ(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data), S_OK);
    mesh->UnlockVertexBuffer();
    EXPECT_EQ(drawn_version(), first) << "read only";

    ASSERT_EQ(mesh->LockVertexBuffer(0, &data), S_OK);
    static_cast<float*>(data)[3] = 5.0f;
    mesh->UnlockVertexBuffer();
    const auto written = drawn_version();
    EXPECT_NE(written, first) << "written through a lock";
    float x = 0;
    std::memcpy(&x, recorder->draws[0].vertices.data() + 12, sizeof x);
    EXPECT_EQ(x, 5.0f);
    mesh->vertex_data()[0] = std::byte{0};
    EXPECT_NE(drawn_version(), written) << "written through the layer's own view";
    mesh->Release();
}

} // namespace
} // namespace orvane::test
