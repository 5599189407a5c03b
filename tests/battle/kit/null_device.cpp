#include "null_device.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/d3d9/present_parameters.h"

#include <algorithm>
#include <stdexcept>

namespace orvane::test {

null_device_scope::null_device_scope()
{
    platform::d3d9::set_backend(platform::d3d9::backend_t::null);
    D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters({.width = 640, .height = 480});
    if (!D3DApp::CreateDirect3D(false) || FAILED(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL)))
        throw std::runtime_error("no null device");
}

null_device_scope::~null_device_scope()
{
    D3DApp::Release();
    platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
}

bool texels_t::square_is(std::int32_t x, std::int32_t y, std::int32_t side, std::uint16_t value) const
{
    for (std::int32_t py = y; py < y + side; ++py)
        for (std::int32_t px = x; px < x + side; ++px)
            if (at(px, py) != value)
                return false;
    return true;
}

bool texels_t::all(std::uint16_t value) const
{
    return std::all_of(pixels.begin(), pixels.end(), [&](std::uint16_t texel) { return texel == value; });
}

texels_t read_texels16(D3DTexture* texture)
{
    texels_t out;
    if (texture->backup)
        texture->backup->Release();
    texture->backup = nullptr;
    auto* copy = SUCCEEDED(texture->Backup()) ? static_cast<IDirect3DTexture9*>(texture->backup) : nullptr;
    D3DLOCKED_RECT locked{};
    if (!copy || FAILED(copy->LockRect(0, &locked, nullptr, D3DLOCK_READONLY)))
        return out;
    out.width = std::int32_t(texture->width);
    for (UINT y = 0; y < texture->height; ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(static_cast<const char*>(locked.pBits) + y * locked.Pitch);
        out.pixels.insert(out.pixels.end(), row, row + texture->width);
    }
    copy->UnlockRect(0);
    return out;
}

} // namespace orvane::test
