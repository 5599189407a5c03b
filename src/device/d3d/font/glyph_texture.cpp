#include "device/d3d/font/glyph_texture.h"

#include <vector>

namespace orvane::d3d {

HRESULT create_glyph_texture(IDirect3DDevice9* device, UINT size, bool antialiased,
                             std::shared_ptr<font_texture_t>& out)
{
    std::vector<D3DFORMAT> formats;
    D3DCAPS9 caps{};
    if (device && SUCCEEDED(device->GetDeviceCaps(&caps)) &&
        (caps.PrimitiveMiscCaps & D3DPMISCCAPS_PERSTAGECONSTANT))
        formats.push_back(D3DFMT_A8);
    if (antialiased)
        formats.insert(formats.end(), {D3DFMT_A8L8, D3DFMT_A4L4});
    else
        formats.insert(formats.end(), {D3DFMT_A4L4, D3DFMT_A8L8});
    formats.insert(formats.end(), {D3DFMT_A4R4G4B4, D3DFMT_A8R8G8B8, D3DFMT_A2B10G10R10, D3DFMT_A1R5G5B5});

    HRESULT result = E_FAIL;
    for (D3DFORMAT format : formats) {
        result = font_texture_t::create(device, size, size, format, out);
        if (SUCCEEDED(result))
            break;
    }
    return result;
}

} // namespace orvane::d3d
