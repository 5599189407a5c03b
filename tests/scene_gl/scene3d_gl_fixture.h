#pragma once
// The GL device with a perspective camera over a 640 x 360 viewport, and scene geometry drawn
// into the depth buffer for what stands in the 3D scene to be checked against.
#include "../device/d3d_gl/gl_app_fixture.h"
#include "device/d3d/resources/d3d_texture.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace orvane::test {

struct coloured_vertex_t {
    float x, y, z;
    D3DCOLOR colour;
};

class scene3d_gl_test : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(640, 360);
        ASSERT_NE(device, nullptr);
        const D3DVIEWPORT9 full{0, 0, 640, 360, 0, 1};
        ASSERT_EQ(D3D_SetViewport(&full), S_OK);
        ASSERT_EQ(D3D_SetPerspective(std::numbers::pi_v<float> / 3, 640.0f / 360.0f, 1.0f, 100.0f), S_OK);
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        ASSERT_EQ(D3D_SetTransform(D3DTS_WORLD, &identity), S_OK);
    }

    void look(const D3DXVECTOR3& eye, const D3DXVECTOR3& at)
    {
        ASSERT_EQ(D3D_SetCamera(eye, at, D3DXVECTOR3(0, 1, 0)), S_OK);
    }

    void begin_scene(D3DCOLOR background)
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0), S_OK);
        device->SetRenderState(D3DRS_ZENABLE, TRUE);
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
        device->SetRenderState(D3DRS_LIGHTING, FALSE);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }

    // A quad of the scene into the depth buffer: four corners in strip order.
    void quad(const D3DXVECTOR3 (&corners)[4], D3DCOLOR colour)
    {
        coloured_vertex_t v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {corners[i].x, corners[i].y, corners[i].z, colour};
        device->SetTexture(0, nullptr);
        device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(coloured_vertex_t));
    }

    void end_scene() { ASSERT_EQ(device->EndScene(), S_OK); }

    D3DCOLOR at(int x, int y) { return pixel(x, y) & 0xFFFFFF; }

    // Where the scene point lands on the screen.
    static POINT screen_of(const D3DXVECTOR3& point)
    {
        const D3DApp& app = *D3D_GetApp();
        D3DXVECTOR3 out;
        D3DXVec3Project(&out, &point, &app.viewport, &app.projection, &app.view, nullptr);
        return {LONG(std::lround(out.x)), LONG(std::lround(out.y))};
    }

    // Screen pixels per scene unit at the point's distance.
    static float pixels_per_unit(const D3DXVECTOR3& point)
    {
        const D3DApp& app = *D3D_GetApp();
        D3DXVECTOR3 in_view;
        D3DXVec3TransformCoord(&in_view, &point, &app.view);
        return app.projection_scale / in_view.z;
    }

    // A 64 x 64 texture of the colour (ARGB) each texel is given.
    static D3DTexture* texture_64(const std::function<D3DCOLOR(int x, int y)>& colour_at)
    {
        D3DTexture* texture = nullptr;
        EXPECT_EQ(D3D_CreateTexture(&texture, 64, 64, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->plain_texture()->LockRect(0, &locked, nullptr, 0), S_OK);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const D3DCOLOR colour = colour_at(x, y);
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &colour, 4);
            }
        texture->plain_texture()->UnlockRect(0);
        return texture;
    }
};

} // namespace orvane::test
