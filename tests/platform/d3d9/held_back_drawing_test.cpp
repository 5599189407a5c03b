#include "null_device.h"

#include "platform/d3d9/held_back_drawing.h"

#include <functional>

namespace orvane::test {
namespace {

using held_back_drawing_test = null_device_test;

struct coloured_vertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

// Draws one triangle when handed in, noting the blend state it found.
class one_triangle_t final : public platform::d3d9::held_back_drawing_t {
public:
    explicit one_triangle_t(IDirect3DDevice9* device) : device_(device) {}

    void draw_now() override
    {
        ++times_drawn;
        device_->GetRenderState(D3DRS_ALPHABLENDENABLE, &blend_found);
        const coloured_vertex triangle[3] = {{0, 0, 0, 1, 0xFFFFFFFF}, {8, 0, 0, 1, 0xFFFFFFFF}, {0, 8, 0, 1, 0xFFFFFFFF}};
        device_->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
        device_->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle, sizeof(coloured_vertex));
    }

    int times_drawn = 0;
    DWORD blend_found = ~0u;

private:
    IDirect3DDevice9* device_;
};

TEST_F(held_back_drawing_test, calls_that_change_or_read_what_it_draws_draw_it_first_and_once)
{
    IDirect3DSurface9* plain = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(4, 4, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &plain, nullptr), S_OK);
    const coloured_vertex point{1, 1, 0, 1, 0xFF000000};
    struct case_t {
        const char* call;
        std::function<void()> make;
    };
    const case_t cases[] = {
        {"set render state", [&] { device->SetRenderState(D3DRS_ZENABLE, FALSE); }},
        {"set sampler state", [&] { device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT); }},
        {"set texture", [&] { device->SetTexture(0, nullptr); }},
        {"get texture", [&] {
             IDirect3DBaseTexture9* texture = nullptr;
             device->GetTexture(0, &texture);
         }},
        {"get fvf", [&] {
             DWORD fvf = 0;
             device->GetFVF(&fvf);
         }},
        {"draw", [&] { device->DrawPrimitiveUP(D3DPT_POINTLIST, 1, &point, sizeof point); }},
        {"clear", [&] { device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0); }},
        {"lock", [&] {
             D3DLOCKED_RECT locked{};
             if (SUCCEEDED(plain->LockRect(&locked, nullptr, 0)))
                 plain->UnlockRect();
         }},
        {"end scene", [&] {
             device->BeginScene();
             device->EndScene();
         }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.call);
        one_triangle_t triangle(device);
        device->hold_back(triangle);
        c.make();
        EXPECT_EQ(triangle.times_drawn, 1);
        c.make();
        EXPECT_EQ(triangle.times_drawn, 1) << "forgotten once drawn";
    }
    plain->Release();
}

TEST_F(held_back_drawing_test, state_reads_and_new_resources_leave_it_held_and_a_change_finds_the_old_state)
{
    ASSERT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE), S_OK);
    one_triangle_t triangle(device);
    device->hold_back(triangle);

    DWORD value = 0;
    D3DVIEWPORT9 viewport{};
    IDirect3DSurface9* target = nullptr;
    IDirect3DTexture9* texture = nullptr;
    device->GetRenderState(D3DRS_ALPHABLENDENABLE, &value);
    device->GetViewport(&viewport);
    ASSERT_EQ(device->GetRenderTarget(0, &target), S_OK);
    target->Release();
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    texture->Release();
    EXPECT_EQ(triangle.times_drawn, 0);
    EXPECT_TRUE(recorder->draws.empty());

    ASSERT_EQ(device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE), S_OK);
    EXPECT_EQ(triangle.times_drawn, 1);
    EXPECT_EQ(triangle.blend_found, static_cast<DWORD>(FALSE));
    ASSERT_EQ(recorder->draws.size(), 1u);
    EXPECT_EQ(recorder->draws[0].state.render[D3DRS_ALPHABLENDENABLE], static_cast<DWORD>(FALSE));
}

TEST_F(held_back_drawing_test, holding_back_another_piece_draws_the_one_held)
{
    one_triangle_t first(device), second(device);
    device->hold_back(first);
    device->hold_back(first);
    EXPECT_EQ(first.times_drawn, 0) << "the same piece again stays held";
    device->hold_back(second);
    EXPECT_EQ(first.times_drawn, 1);
    EXPECT_EQ(second.times_drawn, 0);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    EXPECT_EQ(second.times_drawn, 1);
    EXPECT_EQ(recorder->draws.size(), 2u);
}

} // namespace
} // namespace orvane::test
