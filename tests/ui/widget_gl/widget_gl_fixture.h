#pragma once
// Widgets drawn by the GL backend into a 1280 x 720 back buffer.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "foundation/data_folder_file.h"
#include "foundation/fld/fld_format.h"
#include "platform/d3d9_gl/gl_device.h"
#include "platform/d3dx/image_files.h"
#include "platform/fs/folders.h"
#include "ui/menu2/font.h"
#include "ui/menu2/screen_draw.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "platform/d3d9/test_present_parameters.h"

namespace orvane::test {

// The application object with a GL device of 1280 x 720 (or the size a test sets before SetUp);
// image files go into the image folder beside the test program.
class widget_gl_test : public testing::Test {
protected:
    UINT screen_width = 1280;
    UINT screen_height = 720;

    void SetUp() override
    {
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = test_present_parameters(screen_width, screen_height);
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK) << "no GL 3.3 context";
        device = D3D_GetDevice();
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_TRUE(D3D_StartupGdiplus());
        d3d::font_environment().device = device;
    }

    void TearDown() override
    {
        std::error_code ignored;
        for (const auto& file : image_files)
            std::filesystem::remove(file, ignored);
        menu2::ReleaseFonts();
        D3D_ReleaseAllFonts();
        D3D_ShutdownGdiplus();
        d3d::font_environment() = {};
        if (device)
            device->EndScene();
        D3DApp::Release();
    }

    // A PNG of the image folder ("bmp\<name>.png") whose texels the function gives.
    void write_image(const std::string& name, int width, int height, const std::function<D3DCOLOR(int, int)>& texel)
    {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const D3DCOLOR c = texel(x, y);
                rgba.insert(rgba.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), std::uint8_t(c >> 24)});
            }
        const auto png = written([&](stbi_write_func* f, void* context) {
            return stbi_write_png_to_func(f, context, width, height, 4, rgba.data(), width * 4);
        });
        const auto path = platform::fs::module_path().parent_path() / "bmp" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        write_file_bytes(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        image_files.push_back(path);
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

    // A filled rectangle, as a backdrop.
    void fill(const menu2::frect_t& rect, D3DCOLOR colour)
    {
        menu2::state_scope_t scope(device);
        scope.begin_2d(true);
        menu2::fill_rect(scope, rect, colour);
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

    IDirect3DDevice9* device = nullptr;
    std::vector<D3DCOLOR> frame;
    std::vector<std::filesystem::path> image_files;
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
