#include "d3d_app_fixture.h"

#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/d3dx/image_files.h"

#include <fstream>
#include <sstream>

namespace orvane::test {

IDirect3DDevice9* start_null_device_app()
{
    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    if (!D3DApp::CreateDirect3D(false))
        return nullptr;
    D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters({.width = 640, .height = 480});
    if (D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL) != S_OK)
        return nullptr;
    return D3D_GetDevice();
}

void stop_null_device_app()
{
    D3DApp::Release();
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
}

void d3d_app_test::SetUp()
{
    log_start();
    settings = {};
    D3D_TextureLoadSettings() = {};
    device = start_null_device_app();
    ASSERT_NE(device, nullptr);
}

void d3d_app_test::TearDown()
{
    D3DApp::Release();
    EXPECT_EQ(D3D_GetApp(), nullptr);
    D3D_SetImageCacheBudget(D3D_ImageCacheBudgetFor(0));
    D3D_ImageCacheBypass() = 0;
    settings = {};
    D3D_TextureLoadSettings() = {};
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
}

std::string d3d_app_test::file(const std::string& name) const
{
    return (folder / name).string();
}

void d3d_app_test::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string d3d_app_test::log_text() const
{
    std::ifstream in(log_file_path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::uint8_t> solid_png(int width, int height, std::uint32_t argb)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = std::uint8_t(argb >> 16);
        rgba[i + 1] = std::uint8_t(argb >> 8);
        rgba[i + 2] = std::uint8_t(argb);
        rgba[i + 3] = std::uint8_t(argb >> 24);
    }
    return written([&](stbi_write_func* f, void* c) {
        return stbi_write_png_to_func(f, c, width, height, 4, rgba.data(), width * 4);
    });
}

} // namespace orvane::test
