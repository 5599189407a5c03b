#include "device/d3d/d3d_app_fixture.h"

#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/d3d9/null_renderer.h"

#include <cstring>
#include <utility>
#include <vector>

namespace orvane::test {
namespace {

class plane_test : public d3d_app_test {
protected:
    // A quad of 10 × 20 pixels with texture coordinates and a colour per corner.
    D3DPlane* quad_plane()
    {
        auto* plane = new D3DPlane;
        const TVertex quad[4] = {{0, 0, 0, 1, 0xFF112233, 0, 0},
                                 {10, 0, 0, 1, 0xFF445566, 1, 0},
                                 {0, 20, 0, 1, 0xFF778899, 0, 1},
                                 {10, 20, 0, 1, 0xFFAABBCC, 1, 1}};
        EXPECT_EQ(plane->CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, quad, 4, 0, D3DPOOL_SYSTEMMEM), S_OK);
        return plane;
    }

    std::vector<TVertex> drawn(D3DPlane* plane)
    {
        std::vector<TVertex> out(plane->vertex_count);
        void* data = nullptr;
        EXPECT_EQ(plane->vertex_buffer->Lock(0, 0, &data, D3DLOCK_READONLY), S_OK);
        for (UINT i = 0; i < plane->vertex_count; ++i)
            std::memcpy(&out[i], static_cast<std::byte*>(data) + i * plane->vertex_size, sizeof(TVertex));
        plane->vertex_buffer->Unlock();
        return out;
    }
};

TEST_F(plane_test, only_the_two_screen_vertex_formats_are_taken)
{
    auto* plane = new D3DPlane;
    const TVertex quad[4]{};
    EXPECT_EQ(plane->CreateVB(D3DPT_TRIANGLESTRIP, 0x104, quad, 4, 0, D3DPOOL_SYSTEMMEM), E_INVALIDARG);
    EXPECT_NE(log_text().find("D3DPlane::CreateVB: invalid fvf format.\r\n"), std::string::npos);
    EXPECT_EQ(plane->RemakeVB_TVertex2(), E_FAIL);
    plane->Release();
}

TEST_F(plane_test, negative_scales_mirror_about_the_pivot)
{
    struct case_t {
        float sx, sy;
        float x0, y0, x3, y3; // first and last vertex after the transform
    };
    // Pivot (5, 10), position (100, 100): the pivot lands on the position.
    const case_t cases[] = {{1, 1, 95, 90, 105, 110}, {-1, 1, 105, 90, 95, 110}, {-2, 0.5f, 110, 95, 90, 105}};
    for (const case_t& c : cases) {
        D3DPlane* plane = quad_plane();
        plane->pivot[0] = 5;
        plane->pivot[1] = 10;
        plane->position[0] = plane->position[1] = 100;
        plane->scale[0] = c.sx;
        plane->scale[1] = c.sy;
        ASSERT_EQ(plane->Transform(true), S_OK);
        const auto v = drawn(plane);
        EXPECT_NEAR(v[0].x, c.x0, 1e-4) << c.sx;
        EXPECT_NEAR(v[0].y, c.y0, 1e-4) << c.sx;
        EXPECT_NEAR(v[3].x, c.x3, 1e-4) << c.sx;
        EXPECT_NEAR(v[3].y, c.y3, 1e-4) << c.sx;
        EXPECT_FLOAT_EQ(plane->bounds[0], std::min(c.x0, c.x3));
        plane->Release();
    }
}

TEST_F(plane_test, colour_flags_replace_all_or_only_the_alpha)
{
    D3DPlane* plane = quad_plane();
    plane->color = 0x80FFFFFF;
    plane->flags |= D3DPlane::replace_alpha;
    ASSERT_EQ(plane->Draw(true), S_OK);
    auto v = drawn(plane);
    EXPECT_EQ(v[0].diffuse, 0x80112233u);
    EXPECT_EQ(v[3].diffuse, 0x80AABBCCu);
    EXPECT_EQ(plane->flags & D3DPlane::replace_alpha, 0u);

    plane->color = 0x40102030;
    plane->flags |= D3DPlane::replace_colour;
    ASSERT_EQ(plane->Draw(false), S_OK);
    v = drawn(plane);
    EXPECT_EQ(v[2].diffuse, 0x40102030u);

    auto* recorder = platform::d3d9::null_renderer_of(device);
    ASSERT_FALSE(recorder->draws.empty());
    EXPECT_EQ(recorder->draws.back().primitive_count, 2u);
    DWORD src = 0;
    device->GetRenderState(D3DRS_SRCBLEND, &src);
    EXPECT_EQ(src, DWORD(D3DBLEND_SRCALPHA));
    plane->Release();
}

TEST_F(plane_test, widening_to_two_coordinate_sets_copies_the_first_and_happens_once)
{
    D3DPlane* plane = quad_plane();
    ASSERT_EQ(plane->RemakeVB_TVertex2(), S_OK);
    EXPECT_EQ(plane->fvf, TVERTEX2_FVF);
    EXPECT_EQ(plane->vertex_size, 36u);
    IDirect3DVertexBuffer9* buffer = plane->vertex_buffer;
    ASSERT_EQ(plane->RemakeVB_TVertex2(), S_OK);
    EXPECT_EQ(plane->vertex_buffer, buffer);
    TVertex2 last;
    std::memcpy(&last, plane->vertices.data() + 3 * sizeof(TVertex2), sizeof last);
    EXPECT_EQ(last.tu2, 1.0f);
    EXPECT_EQ(last.tv2, 1.0f);
    plane->Release();
}

TEST_F(plane_test, a_plane_from_a_missing_file_is_still_handed_back)
{
    D3DPlane* plane = nullptr;
    EXPECT_EQ(D3D_CreatePlaneFromFile(file("none.png").c_str(), &plane, true, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED),
              E_FAIL);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->texture, nullptr);
    EXPECT_NE(log_text().find("D3DPlane::LoadTexture: E_FAIL \"" + file("none.png") + "\""), std::string::npos);
    plane->Release();
}

TEST_F(plane_test, texture_planes_take_the_image_size_and_the_mirror_bit)
{
    write("face.png", solid_png(30, 10, 0xFFFFFFFF));
    D3DPlane* plane = nullptr;
    ASSERT_EQ(D3D_CreatePlaneFromFile(file("face.png").c_str(), &plane, true, D3DPlane::mirrored, D3DFMT_UNKNOWN,
                                      D3DPOOL_MANAGED),
              S_OK);
    EXPECT_EQ(plane->width, 30);
    EXPECT_EQ(plane->height, 10);
    EXPECT_EQ(plane->name, "face.png");
    EXPECT_TRUE(plane->flags & D3DPlane::mirrored);
    const auto v = drawn(plane);
    EXPECT_FLOAT_EQ(v[0].tu, 1.0f);
    EXPECT_FLOAT_EQ(v[1].tu, 0.0f);
    EXPECT_FLOAT_EQ(v[3].x, 29.5f);
    plane->Release();
}

TEST_F(plane_test, a_default_pool_surface_comes_back_after_a_reset)
{
    write("face.png", solid_png(4, 4, 0xFF204060));
    D3DPlane* plane = nullptr;
    ASSERT_EQ(D3D_CreatePlaneFromFile(file("face.png").c_str(), &plane, false, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED),
              S_OK);
    ASSERT_NE(plane->sys_surface, nullptr) << "a managed pool becomes the default pool for surfaces";
    ASSERT_EQ(D3D_GetApp()->Reset(nullptr), S_OK);
    ASSERT_NE(plane->surface, nullptr);
    IDirect3DSurface9* copy = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(4, 4, plane->surface->desc().Format, D3DPOOL_SYSTEMMEM, &copy,
                                                  nullptr),
              S_OK);
    // The restored surface's own memory holds the image again.
    device->bring_memory_up_to_date(*plane->surface);
    EXPECT_EQ(std::memcmp(plane->surface->bits(), plane->sys_surface->bits(), 16), 0);
    EXPECT_EQ(*reinterpret_cast<const std::uint32_t*>(plane->surface->bits()) & 0xFFFFFF, 0x204060u);
    copy->Release();
    plane->Release();
}

// What the frame's plane update saw, in order.
struct update_log_t {
    std::vector<DWORD> updated;
    D3DPlane* to_release = nullptr;
    D3DPlane* made = nullptr;
};
update_log_t* update_log = nullptr;

int logging_update(D3DPlane*, double, DWORD user)
{
    update_log->updated.push_back(user);
    if (user == 1 && update_log->to_release) {
        std::exchange(update_log->to_release, nullptr)->Release();
        update_log->made = new D3DPlane;
        update_log->made->update_callback = logging_update;
        update_log->made->update_user = 9;
    }
    return 1;
}

TEST_F(plane_test, the_frame_updates_each_plane_once_even_when_an_update_changes_the_list)
{
    update_log_t log;
    update_log = &log;
    D3DPlane* planes[3] = {new D3DPlane, new D3DPlane, new D3DPlane};
    for (DWORD i = 0; i < 3; ++i) {
        planes[i]->update_callback = logging_update;
        planes[i]->update_user = i;
    }
    // The second plane's update releases the third (never updated then) and makes a new one
    // (updated from the next frame on).
    log.to_release = planes[2];
    d3d::update_planes(0.1);
    EXPECT_EQ(log.updated, (std::vector<DWORD>{0, 1}));
    log.updated.clear();
    d3d::update_planes(0.1);
    EXPECT_EQ(log.updated, (std::vector<DWORD>{0, 1, 9}));
    for (D3DPlane* plane : {planes[0], planes[1], log.made})
        EXPECT_FALSE(plane->flags & D3DPlane::update_pending);
    planes[0]->Release();
    planes[1]->Release();
    log.made->Release();
    update_log = nullptr;
}

TEST_F(plane_test, the_frame_draws_only_overlay_planes_with_their_blending)
{
    D3DPlane* overlay = quad_plane();
    D3DPlane* hidden = quad_plane();
    overlay->flags |= D3DPlane::overlay;
    overlay->dest_blend = D3DBLEND_ONE;
    auto* renderer = platform::d3d9::null_renderer_of(device);
    d3d::draw_overlay_planes();
    ASSERT_EQ(renderer->draws.size(), 1u);
    const auto& state = renderer->draws[0].state;
    EXPECT_EQ(state.render[D3DRS_ALPHABLENDENABLE], DWORD(TRUE));
    EXPECT_EQ(state.render[D3DRS_SRCBLEND], DWORD(D3DBLEND_SRCALPHA));
    EXPECT_EQ(state.render[D3DRS_DESTBLEND], DWORD(D3DBLEND_ONE));
    overlay->Release();
    hidden->Release();
}

} // namespace
} // namespace orvane::test
