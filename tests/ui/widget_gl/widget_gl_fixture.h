#pragma once
// Widgets drawn by the GL backend into a 1280 x 720 back buffer, with images served from
// textures the test makes instead of files.
#include "device/d3d/font_environment.h"
#include "device/d3d/gdiplus_startup.h"
#include "foundation/data_folder_file.h"
#include "foundation/fld_format.h"
#include "platform/d3d9_gl/gl_device.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

class widget_gl_test : public gl_device_test {
protected:
    static constexpr UINT screen_width = 1280;
    static constexpr UINT screen_height = 720;

    void SetUp() override
    {
        gl_device_test::SetUp();
        if (HasFatalFailure())
            return;
        device->EndScene();
        D3DPRESENT_PARAMETERS params = device->present_parameters();
        params.BackBufferWidth = screen_width;
        params.BackBufferHeight = screen_height;
        ASSERT_EQ(device->Reset(&params), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_TRUE(D3D_StartupGdiplus());
        auto& environment = d3d::font_environment();
        environment.device = device;
        environment.load_texture = [this](const std::string& path, UINT) -> std::shared_ptr<d3d::font_texture_t> {
            for (auto& [name, make] : images)
                if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
                    return make();
            return {};
        };
    }

    void TearDown() override
    {
        images.clear();
        D3D_ReleaseAllFonts();
        D3D_ShutdownGdiplus();
        d3d::font_environment() = {};
        gl_device_test::TearDown();
    }

    // An A8R8G8B8 texture whose texels the function gives.
    std::shared_ptr<d3d::font_texture_t> make_texture(UINT width, UINT height,
                                                      const std::function<D3DCOLOR(UINT, UINT)>& texel)
    {
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
                  S_OK);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < height; ++y)
            for (UINT x = 0; x < width; ++x) {
                const D3DCOLOR value = texel(x, y);
                std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &value, 4);
            }
        texture->UnlockRect(0);
        return std::make_shared<d3d::font_texture_t>(texture, width, height);
    }

    // Reads the whole render target once; px then answers from the copy, alpha left out (blending
    // writes alpha too).
    void capture()
    {
        IDirect3DSurface9* target = nullptr;
        ASSERT_EQ(device->GetRenderTarget(0, &target), S_OK);
        IDirect3DSurface9* copy = nullptr;
        ASSERT_EQ(device->CreateOffscreenPlainSurface(screen_width, screen_height, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM,
                                                      &copy, nullptr),
                  S_OK);
        ASSERT_EQ(device->GetRenderTargetData(target, copy), S_OK);
        D3DLOCKED_RECT locked{};
        ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), S_OK);
        frame.resize(screen_width * screen_height);
        for (UINT y = 0; y < screen_height; ++y)
            std::memcpy(&frame[y * screen_width], static_cast<std::byte*>(locked.pBits) + y * locked.Pitch,
                        screen_width * 4);
        copy->UnlockRect();
        copy->Release();
        target->Release();
    }
    D3DCOLOR px(int x, int y) const { return frame.at(y * screen_width + x) | 0xFF000000; }
    bool any_pixel(int left, int top, int right, int bottom, const std::function<bool(D3DCOLOR)>& test) const
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (test(px(x, y)))
                    return true;
        return false;
    }

    std::vector<D3DCOLOR> frame;
    // Image files by the end of their resolved path ("digits.png").
    std::map<std::string, std::function<std::shared_ptr<d3d::font_texture_t>()>> images;
};

// A table file of the data folder made of rows of one type.
template <class Row>
data_folder_file table_file(const char* name, std::initializer_list<Row> rows)
{
    std::vector<std::uint8_t> bytes;
    for (const Row& row : rows)
        bytes.insert(bytes.end(), row.bytes, row.bytes + sizeof row.bytes);
    const auto file = write_fld_table(sizeof(Row), bytes);
    return data_folder_file(name, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}

} // namespace orvane::test
