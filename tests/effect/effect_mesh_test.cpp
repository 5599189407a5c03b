// Effect meshes on the null device: grid, sphere and cylinder vertices and indices, ring colours
// and alpha, the 16-bit limit, buffer resizing that keeps the old buffer, and the unlit draw.
#include "effect/toolkit/effect_mesh.h"
#include "probe_particle.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace orvane::test {
namespace {

using platform::d3d9::draw_kind_t;

constexpr float mesh_pi = std::numbers::pi_v<float>;

template <typename Element, typename Interface>
std::vector<Element> read_buffer(CBuffer<Interface>& buffer)
{
    void* data = nullptr;
    EXPECT_EQ(buffer.buffer->Lock(0, 0, &data, D3DLOCK_READONLY), S_OK);
    const auto* first = static_cast<const Element*>(data);
    std::vector<Element> copy(first, first + buffer.count);
    buffer.buffer->Unlock();
    return copy;
}

std::vector<EffectMeshVertex> vertices_of(C3DModel& model)
{
    return read_buffer<EffectMeshVertex>(model.buffers->vertices);
}

class EffectMeshTest : public ParticleTest {};

TEST_F(EffectMeshTest, grids_spheres_and_cylinders_have_their_counts_and_index_pattern)
{
    struct case_t {
        const char* name;
        std::function<bool(C3DModel&)> create;
        std::uint32_t vertices, indices;
    };
    const case_t cases[] = {
        {"grid 4 x 2", [](C3DModel& m) { return m.CreateGrid(4, 2); }, 15, 48},
        {"sphere 8 x 4", [](C3DModel& m) { return m.CreateSphere(8, 4, 0, mesh_pi); }, 45, 192},
        {"cylinder of 32", [](C3DModel& m) { return m.CreateCylinder(32, 0.5f, 1.0f); }, 66, 192},
        {"the most a 16-bit index reaches", [](C3DModel& m) { return m.CreateGrid(255, 255); }, 65536,
         255 * 255 * 6},
    };
    for (const case_t& c : cases) {
        C3DModel model;
        ASSERT_TRUE(c.create(model)) << c.name;
        EXPECT_EQ(model.buffers->vertices.count, c.vertices) << c.name;
        EXPECT_EQ(model.buffers->indices.count, c.indices) << c.name;
        EXPECT_EQ(model.buffers->vertices.format, DWORD(0x142));
        EXPECT_EQ(model.buffers->vertices.elementSize, 24u);
        const std::vector<std::uint16_t> indices = read_buffer<std::uint16_t>(model.buffers->indices);
        // The first cell: a = 0, b = segments + 1.
        const auto b = std::uint16_t(model.segments + 1);
        const std::vector<std::uint16_t> first_cell{0, 1, b, 1, std::uint16_t(b + 1), b};
        EXPECT_EQ(std::vector<std::uint16_t>(indices.begin(), indices.begin() + 6), first_cell) << c.name;
        EXPECT_EQ(indices.back(), std::uint16_t(c.vertices - 2)) << c.name << ": the last cell's b";
    }
}

TEST_F(EffectMeshTest, counts_beyond_sixteen_bit_indices_are_refused_with_nothing_made)
{
    struct case_t {
        std::uint32_t segments, rings;
    };
    for (const case_t c : {case_t{256, 255}, case_t{65535, 1}, case_t{0xFFFFFFFF, 0xFFFFFFFF}}) {
        C3DModel model;
        EXPECT_FALSE(model.CreateGrid(c.segments, c.rings)) << c.segments << " x " << c.rings;
        EXPECT_FALSE(model.buffers) << "nothing to draw";
        EXPECT_FALSE(model.Draw());
    }
    C3DModel sphere, cylinder;
    EXPECT_FALSE(sphere.CreateSphere(65536, 1, 0, 1));
    EXPECT_FALSE(cylinder.CreateCylinder(65536, 1, 1));
}

TEST_F(EffectMeshTest, the_cylinder_rings_and_the_repeated_seam)
{
    C3DModel model;
    model.colour = 0x80402010;
    ASSERT_TRUE(model.CreateCylinder(32, 0.5f, 1.0f));
    const std::vector<EffectMeshVertex> v = vertices_of(model);
    for (std::uint32_t j = 0; j <= 32; ++j) {
        const float theta = 2 * mesh_pi * float(j) / 32 - mesh_pi / 2;
        const EffectMeshVertex& top = v[j];
        const EffectMeshVertex& bottom = v[33 + j];
        EXPECT_NEAR(top.x, 0.5f * std::cos(theta), 1e-5f) << j;
        EXPECT_NEAR(top.z, 0.5f * std::sin(theta), 1e-5f) << j;
        EXPECT_EQ(top.y, 1.0f);
        EXPECT_NEAR(bottom.x, std::cos(theta), 1e-5f) << j;
        EXPECT_EQ(bottom.y, 0.0f);
        EXPECT_FLOAT_EQ(top.u, float(j) / 32);
        EXPECT_EQ(top.v, 0.0f);
        EXPECT_EQ(bottom.v, 1.0f);
        EXPECT_EQ(top.diffuse, 0x80402010u) << "the model colour";
    }
    EXPECT_NEAR(v[0].x, v[32].x, 1e-5f) << "the seam vertex repeated";
    EXPECT_NEAR(v[0].z, v[32].z, 1e-5f);
    EXPECT_EQ(v[0].u, 0.0f);
    EXPECT_EQ(v[32].u, 1.0f);
}

TEST_F(EffectMeshTest, the_sphere_band_runs_from_its_start_angle_above_the_equator)
{
    C3DModel model;
    ASSERT_TRUE(model.CreateSphere(4, 2, 0, mesh_pi));
    const std::vector<EffectMeshVertex> v = vertices_of(model);
    for (std::uint32_t i = 0; i <= 2; ++i)
        for (std::uint32_t j = 0; j <= 4; ++j) {
            const float phi = mesh_pi / 2 + mesh_pi * float(i) / 2, theta = 2 * mesh_pi * float(j) / 4 - mesh_pi / 2;
            const EffectMeshVertex& vertex = v[i * 5 + j];
            EXPECT_NEAR(vertex.x, std::cos(theta) * std::cos(phi), 1e-5f) << i << ", " << j;
            EXPECT_NEAR(vertex.y, std::sin(phi), 1e-5f) << i << ", " << j;
            EXPECT_NEAR(vertex.z, std::sin(theta) * std::cos(phi), 1e-5f) << i << ", " << j;
            EXPECT_FLOAT_EQ(vertex.u, float(j) / 4);
            EXPECT_FLOAT_EQ(vertex.v, float(i) / 2);
        }
    EXPECT_NEAR(v[0].y, 1.0f, 1e-6f) << "ring 0 at the top pole";
    EXPECT_NEAR(v[10].y, -1.0f, 1e-6f) << "the last ring at the bottom pole";
}

TEST_F(EffectMeshTest, ring_colours_follow_the_ease_with_rounding_and_alpha_steps_truncate)
{
    C3DModel model;
    ASSERT_TRUE(model.CreateGrid(2, 3));
    const D3DXVECTOR4 from(1, 0, 0.5f, 1), to(0, 1, 0.5f, 0);
    ASSERT_TRUE(model.SetRingColors(from, to, &EaseSquare));
    std::vector<EffectMeshVertex> v = vertices_of(model);
    for (std::uint32_t i = 0; i <= 3; ++i) {
        const float w = float(i * i) / 9.0f;
        const auto byte = [](float c) { return std::uint32_t(c * 255 + 0.5f); };
        const std::uint32_t expected = byte(1 - w) << 24 | byte(1 - w) << 16 | byte(w) << 8 | byte(0.5f);
        for (std::uint32_t j = 0; j <= 2; ++j)
            EXPECT_EQ(v[i * 3 + j].diffuse, expected) << "ring " << i;
    }
    EXPECT_EQ(model.colour, 0xFFFF0080u) << "the from colour";

    ASSERT_TRUE(model.SetRingColors(from, from, &EaseSineArch));
    for (const EffectMeshVertex& vertex : vertices_of(model))
        EXPECT_EQ(vertex.diffuse, 0xFFFF0080u) << "equal ends: one colour whatever the ease";

    C3DModel two_rings;
    ASSERT_TRUE(two_rings.CreateGrid(1, 2));
    ASSERT_TRUE(two_rings.SetColour(0x11223344));
    ASSERT_TRUE(two_rings.SetRingAlpha(255, 0, &EaseLinear));
    v = vertices_of(two_rings);
    const std::uint32_t alphas[3] = {255, 128, 0};
    for (std::uint32_t i = 0; i <= 2; ++i)
        for (std::uint32_t j = 0; j <= 1; ++j)
            EXPECT_EQ(v[i * 2 + j].diffuse, alphas[i] << 24 | 0x223344u) << "ring " << i;
    ASSERT_TRUE(two_rings.SetRingAlpha(200, 400, &EaseLinear));
    EXPECT_EQ(vertices_of(two_rings).back().diffuse >> 24, 255u) << "limited to a byte";
}

TEST_F(EffectMeshTest, a_resize_that_cannot_copy_keeps_the_old_buffer)
{
    C3DModel model;
    ASSERT_TRUE(model.CreateGrid(2, 2));
    ASSERT_TRUE(model.SetColour(0xFF00FF00));
    SMeshBuffers& buffers = *model.buffers;
    IDirect3DVertexBuffer9* old_vertices = buffers.vertices.buffer;

    void* held = nullptr;
    ASSERT_EQ(old_vertices->Lock(0, 0, &held, 0), S_OK); // a lock the copy cannot take
    EXPECT_FALSE(buffers.Resize(20, buffers.indices.count));
    old_vertices->Unlock();
    EXPECT_EQ(buffers.vertices.buffer, old_vertices);
    EXPECT_EQ(buffers.vertices.count, 9u);

    ASSERT_TRUE(buffers.Resize(12, 0));
    EXPECT_EQ(buffers.indices.buffer, nullptr) << "a count of 0 lets the buffer go";
    const std::vector<EffectMeshVertex> grown = vertices_of(model);
    ASSERT_EQ(grown.size(), 12u);
    for (std::size_t k = 0; k < 9; ++k)
        EXPECT_EQ(grown[k].diffuse, 0xFF00FF00u) << "the common prefix copied";
}

TEST_F(EffectMeshTest, the_draw_is_an_unlit_indexed_list_over_the_whole_grid)
{
    C3DModel model;
    ASSERT_TRUE(model.CreateGrid(4, 2));
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    ASSERT_TRUE(model.Draw());
    const auto& draws = renderer().draws;
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, draw_kind_t::indexed);
    EXPECT_EQ(draws[0].type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(draws[0].primitive_count, 16u);
    EXPECT_EQ(draws[0].state.fvf, DWORD(0x142));
    EXPECT_EQ(draws[0].state.render[D3DRS_LIGHTING], DWORD(FALSE));
    DWORD lighting = 0;
    device->GetRenderState(D3DRS_LIGHTING, &lighting);
    EXPECT_EQ(lighting, DWORD(TRUE)) << "restored";
}

} // namespace
} // namespace orvane::test
