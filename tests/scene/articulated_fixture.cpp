#include "articulated_fixture.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/d3d9/present_parameters.h"
#include "scene/articulated/project_cache.h"

namespace orvane::test {

void articulated_test::SetUp()
{
    log_start();
    settings = {};
    D3D_TextureLoadSettings() = {};
    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    ASSERT_TRUE(D3DApp::CreateDirect3D(false));
    D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters({.width = 640, .height = 480});
    ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
    articulated::shared::PurgeCaches();
}

void articulated_test::TearDown()
{
    articulated::shared::PurgeCaches();
    EXPECT_EQ(articulated::shared::ProjectCacheSize(), 0u) << "a test kept a project alive";
    D3DApp::Release();
    settings = {};
    D3D_TextureLoadSettings() = {};
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
}

void articulated_test::write_parts(std::string_view source, const std::string& relative) const
{
    write_parts_files(folder / relative, source);
}

void articulated_test::write_image(const std::string& relative, int width, int height) const
{
    const std::string text = "size " + std::to_string(width) + " " + std::to_string(height) + "\nfill 0 0 " +
                             std::to_string(width) + " " + std::to_string(height) + " #ff808080\n";
    write_png_from_text(folder / relative, text);
}

std::string articulated_test::file(const std::string& relative) const
{
    return (folder / relative).string();
}

std::string articulated_test::log_text() const
{
    return read_file_bytes(log_file_path());
}

} // namespace orvane::test
