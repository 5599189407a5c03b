// Draws from the caller's memory go through the backend's stream buffers.
#include "gl_device.h"

#include <cstring>
#include <vector>

namespace orvane::test {
namespace {

using memory_draw_test = gl_device_test;

constexpr std::uint16_t quad_indices[6] = {0, 1, 2, 2, 1, 3};

// Vertices 0-3 make an 8-pixel square at (x, y); the rest are only there to be copied.
std::vector<screen_vertex> square_vertices(float x, float y, D3DCOLOR colour, std::size_t count = 4)
{
    std::vector<screen_vertex> vertices(count, screen_vertex{0, 0, 0, 1, 0});
    vertices[0] = {x, y, 0, 1, colour};
    vertices[1] = {x + 8, y, 0, 1, colour};
    vertices[2] = {x, y + 8, 0, 1, colour};
    vertices[3] = {x + 8, y + 8, 0, 1, colour};
    return vertices;
}

HRESULT draw_indexed(IDirect3DDevice9* device, const std::vector<screen_vertex>& vertices,
                     const std::uint16_t (&indices)[6])
{
    return device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, static_cast<UINT>(vertices.size()), 2, indices,
                                          D3DFMT_INDEX16, vertices.data(), sizeof(screen_vertex));
}

TEST_F(memory_draw_test, a_repeated_index_list_draws_each_call_s_own_vertices)
{
    ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
    ASSERT_EQ(draw_indexed(device, square_vertices(0, 0, 0xFFFF0000), quad_indices), S_OK);
    ASSERT_EQ(draw_indexed(device, square_vertices(16, 16, 0xFF00FF00), quad_indices), S_OK);
    // The same number of indices with other values: only the first triangle of the square.
    const std::uint16_t first_triangle_twice[6] = {0, 1, 2, 0, 1, 2};
    ASSERT_EQ(draw_indexed(device, square_vertices(16, 0, 0xFF0000FF), first_triangle_twice), S_OK);
    const target_pixels shown = pixels();
    EXPECT_EQ(shown.at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(shown.at(22, 22), 0xFF00FF00u);
    EXPECT_EQ(shown.at(17, 1), 0xFF0000FFu);
    EXPECT_EQ(shown.at(22, 6), 0u) << "the second triangle was not drawn";
}

// A buffer of the device's own, filled with the bytes given.
template <typename Buffer, typename Value>
void fill_buffer(Buffer* buffer, const std::vector<Value>& values)
{
    void* data = nullptr;
    ASSERT_EQ(buffer->Lock(0, 0, &data, 0), S_OK);
    std::memcpy(data, values.data(), values.size() * sizeof(Value));
    ASSERT_EQ(buffer->Unlock(), S_OK);
}

TEST_F(memory_draw_test, a_repeated_index_list_after_a_draw_from_an_index_buffer_draws_from_its_own_copy)
{
    ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
    ASSERT_EQ(draw_indexed(device, square_vertices(0, 0, 0xFFFF0000), quad_indices), S_OK);
    // A mesh's own buffers whose index list makes only the first triangle of its square.
    IDirect3DVertexBuffer9* vertex_buffer = nullptr;
    IDirect3DIndexBuffer9* index_buffer = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(4 * sizeof(screen_vertex), 0, screen_fvf, D3DPOOL_MANAGED, &vertex_buffer,
                                         nullptr),
              S_OK);
    ASSERT_EQ(device->CreateIndexBuffer(6 * sizeof(std::uint16_t), 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &index_buffer,
                                        nullptr),
              S_OK);
    fill_buffer(vertex_buffer, square_vertices(16, 0, 0xFF0000FF));
    fill_buffer(index_buffer, std::vector<std::uint16_t>{0, 1, 2, 0, 1, 2});
    ASSERT_EQ(device->SetStreamSource(0, vertex_buffer, 0, sizeof(screen_vertex)), S_OK);
    ASSERT_EQ(device->SetIndices(index_buffer), S_OK);
    ASSERT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4, 0, 2), S_OK);
    ASSERT_EQ(draw_indexed(device, square_vertices(16, 16, 0xFF00FF00), quad_indices), S_OK);
    index_buffer->Release();
    vertex_buffer->Release();
    const target_pixels shown = pixels();
    EXPECT_EQ(shown.at(17, 1), 0xFF0000FFu);
    EXPECT_EQ(shown.at(22, 6), 0u) << "the mesh's second triangle was not drawn";
    EXPECT_EQ(shown.at(17, 17), 0xFF00FF00u);
    EXPECT_EQ(shown.at(22, 22), 0xFF00FF00u) << "the repeated list's second triangle";
}

TEST_F(memory_draw_test, draws_keep_their_vertices_when_the_stream_fills_up)
{
    // 80 KB of vertices a call: the stream fills and starts over several times.
    ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
    for (int call = 0; call < 40; ++call) {
        const D3DCOLOR colour = 0xFF000000u | static_cast<D3DCOLOR>(call * 5 + 40) << 8;
        const auto vertices = square_vertices(static_cast<float>(call % 4 * 8), 8, colour, 4096);
        ASSERT_EQ(draw_indexed(device, vertices, quad_indices), S_OK);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, square_vertices(call % 4 * 8.0f, 24, colour).data(),
                                          sizeof(screen_vertex)),
                  S_OK);
    }
    const target_pixels shown = pixels();
    for (int cell = 0; cell < 4; ++cell) {
        const D3DCOLOR last = 0xFF000000u | static_cast<D3DCOLOR>((36 + cell) * 5 + 40) << 8;
        EXPECT_EQ(shown.at(cell * 8 + 4, 12), last) << "cell " << cell;
        EXPECT_EQ(shown.at(cell * 8 + 4, 28), last) << "cell " << cell;
    }
}

} // namespace
} // namespace orvane::test
