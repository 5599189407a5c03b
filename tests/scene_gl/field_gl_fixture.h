#pragma once
// Field maps on the GL device: both shader versions answered, bump mapping on, the shared render
// state emptied around each test, textures written as PNG files and meshes loaded with their
// material texts.
#include "foundation/settings/settings.h"
#include "meshes/mesh_source.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"
#include "scene/field/shader_caps.h"

#include <stb_image_write.h>

#include "../device/d3d_gl/gl_app_fixture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace orvane::test {

inline std::string sample_shader(const char* name)
{
    return std::string(ORVANE_SAMPLE_DATA) + "/game00/shader/" + name;
}

inline int channel(D3DCOLOR c, int shift) { return int((c >> shift) & 0xFF); }

class field_gl_test : public d3d_app_gl_test {
protected:
    void open(int width, int height)
    {
        create_device(width, height);
        ASSERT_NE(device, nullptr);
        scene::install_shader_caps({[] { return true; }, [] { return true; }});
        scene::field_render_state() = {};
        saved_bump_ = settings.bump_enable;
        settings.bump_enable = 1;
    }
    void TearDown() override
    {
        if (map)
            map->Release();
        map = nullptr;
        scene::field_render_state() = {};
        scene::install_shader_caps({});
        settings.bump_enable = saved_bump_;
        d3d_app_gl_test::TearDown();
    }

    void png(const char* name, int size, const std::function<std::array<std::uint8_t, 4>(int, int)>& texel) const
    {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const auto c = texel(x, y);
                rgba.insert(rgba.end(), c.begin(), c.end());
            }
        stbi_write_png((folder / name).string().c_str(), size, size, 4, rgba.data(), size * 4);
    }
    void solid_png(const char* name, std::array<std::uint8_t, 4> colour) const
    {
        png(name, 4, [colour](int, int) { return colour; });
    }
    // The mesh of the source loaded through a new map (the last one released first).
    scene::CModel* load(const char* name, const std::string& source, const std::string& text)
    {
        const std::string x = tools::mesh_model_from_text(source, std::string(name) + ".mesh");
        std::ofstream(folder / (std::string(name) + ".x"), std::ios::binary) << x;
        scene::CXFileExtend extension;
        EXPECT_TRUE(extension.ParseText(text.data(), text.size()));
        if (map)
            map->Release();
        map = new scene::CFieldMap;
        return map->Load((folder / (std::string(name) + ".x")).string().c_str(), &extension, nullptr, nullptr, false);
    }
    void begin_frame(const D3DXVECTOR3& eye, const D3DXVECTOR3& look_at)
    {
        const D3DPRESENT_PARAMETERS& back = D3D_GetApp()->present_params;
        EXPECT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        D3D_SetCamera(eye, look_at, D3DXVECTOR3(0, 1, 0));
        D3D_SetPerspective(0.9f, float(back.BackBufferWidth) / float(back.BackBufferHeight), 1, 100);
        device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    }
    // A white directional light shining into the screen (+z), with lighting on.
    void light_white_into_the_screen()
    {
        D3DLIGHT9 light{};
        light.Type = D3DLIGHT_DIRECTIONAL;
        light.Diffuse = {1, 1, 1, 1};
        light.Direction = {0, 0, 1};
        device->SetLight(0, &light);
        device->LightEnable(0, TRUE);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
    }
    // A warm directional light along the direction with a little ambient light, lighting on.
    void light_warm(const D3DVECTOR& direction)
    {
        D3DLIGHT9 light{};
        light.Type = D3DLIGHT_DIRECTIONAL;
        light.Diffuse = {0.8f, 0.7f, 0.6f, 1};
        light.Ambient = {0.1f, 0.1f, 0.1f, 1};
        light.Direction = direction;
        device->SetLight(0, &light);
        device->LightEnable(0, TRUE);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
        device->SetRenderState(D3DRS_AMBIENT, 0xFF202830);
    }
    // How far two pictures of one size differ: the pixels the first covers (not black) and the
    // largest difference of a colour channel.
    struct difference_t {
        int covered = 0, worst = 0;
    };
    static difference_t compare(const target_pixels& first, const target_pixels& second)
    {
        difference_t difference;
        for (std::size_t i = 0; i < first.values.size(); ++i) {
            difference.covered += (first.values[i] & 0xFFFFFF) != 0;
            for (const int shift : {0, 8, 16})
                difference.worst = std::max(difference.worst, std::abs(channel(first.values[i], shift) -
                                                                       channel(second.values[i], shift)));
        }
        return difference;
    }
    // Where a point is drawn, in whole pixels.
    static std::pair<int, int> pixel_of(const D3DXVECTOR3& p)
    {
        const D3DApp& app = *D3D_GetApp();
        D3DXVECTOR3 screen;
        D3DXVec3Project(&screen, &p, &app.viewport, &app.projection, &app.view, nullptr);
        return {int(screen.x), int(screen.y)};
    }

    scene::CFieldMap* map = nullptr;

private:
    std::uint32_t saved_bump_ = 1;
};

} // namespace orvane::test
