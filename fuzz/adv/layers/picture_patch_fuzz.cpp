// A difference picture pasted into a layer's texture: the first two bytes place it (signed, around
// a 64 × 64 texture), the rest is the image file. Whatever the bytes, nothing outside the part of
// the texture the picture covers changes.
#include "adv/layers/picture_patch.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/d3dx/image.h"
#include "platform/sys/debug_output.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT edge = 64;
constexpr D3DCOLOR blank = 0xFFFFFFFF;

D3DTexture* make_texture()
{
    orvane::platform::sys::set_debug_output_enabled(false);
    orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::null);
    if (!D3DApp::CreateDirect3D(false))
        std::abort();
    D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters({.width = 1280, .height = 720});
    D3DTexture* texture = nullptr;
    if (D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL) != S_OK)
        std::abort();
    if (D3D_CreateTexture(&texture, edge, edge, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED) != S_OK)
        std::abort();
    return texture;
}

// Every texel blank (a managed texture is filled through a lock).
void fill(D3DTexture& texture)
{
    D3DLOCKED_RECT locked{};
    if (texture.plain_texture()->LockRect(0, &locked, nullptr, 0) != S_OK)
        std::abort();
    for (UINT ty = 0; ty < edge; ++ty)
        for (UINT tx = 0; tx < edge; ++tx)
            std::memcpy(static_cast<std::uint8_t*>(locked.pBits) + ty * locked.Pitch + tx * 4, &blank, 4);
    texture.plain_texture()->UnlockRect(0);
}

bool inside(std::int64_t v, std::int64_t from, std::int64_t length) { return v >= from && v < from + length; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static D3DTexture* const texture = make_texture();
    if (size < 2)
        return 0;
    const std::int64_t x = std::int8_t(data[0]), y = std::int8_t(data[1]);
    const std::span<const std::uint8_t> image(data + 2, size - 2);
    fill(*texture);
    orvane::adv::PastePicture(image, "fuzz", x, y, *texture);

    orvane::platform::d3dx::image_t header;
    const bool sound = orvane::platform::d3dx::read_image_header(image, "fuzz", header) == S_OK;
    D3DLOCKED_RECT locked{};
    if (texture->plain_texture()->LockRect(0, &locked, nullptr, D3DLOCK_READONLY) != S_OK)
        std::abort();
    for (UINT ty = 0; ty < edge; ++ty)
        for (UINT tx = 0; tx < edge; ++tx) {
            D3DCOLOR texel = 0;
            std::memcpy(&texel, static_cast<const std::uint8_t*>(locked.pBits) + ty * locked.Pitch + tx * 4, 4);
            const bool covered = sound && inside(tx, x, header.width) && inside(ty, y, header.height);
            if (!covered && texel != blank)
                std::abort();
        }
    texture->plain_texture()->UnlockRect(0);
    return 0;
}
