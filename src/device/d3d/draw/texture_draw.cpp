#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/draw/screen_vertex.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/draw/mirrored_winding.h"

#include <cmath>

namespace {

// A source edge in image pixels as a texture coordinate: scaled when the image was loaded
// reduced, then divided by the texture's size.
float coordinate(float pixels, UINT used, UINT image, UINT texture_size)
{
    const float texels = used != image && image != 0 ? float(used) * pixels / float(image) : pixels;
    return texels / float(texture_size);
}

} // namespace

float D3DTexture::u(float image_pixels) const { return tex_width ? coordinate(image_pixels, width, image_width, tex_width) : 0; }

float D3DTexture::v(float image_pixels) const
{
    return tex_height ? coordinate(image_pixels, height, image_height, tex_height) : 0;
}

HRESULT D3DTexture::DrawPrimitive(D3DTexture* texture, DWORD fvf, const void* vertices, UINT stride)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return E_FAIL;
    HRESULT result = device->SetTexture(0, texture ? texture->texture : nullptr);
    if (FAILED(result)) {
        orvane::d3d::log_failure("D3D_SetTexture", result);
        return result;
    }
    result = device->SetFVF(fvf);
    if (SUCCEEDED(result))
        result = device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, stride);
    if (FAILED(result))
        orvane::d3d::log_failure("D3DTexture::DrawPrimitive", result,
                                 texture ? texture->log_name("no name") : "no name");
    return result;
}

HRESULT D3DTexture::Draw(D3DTexture* texture, const float* dest, const float* source, D3DCOLOR colour, float angle)
{
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (source && texture && texture->tex_width && texture->tex_height) {
        u0 = texture->u(source[0]);
        u1 = texture->u(source[2]);
        v0 = texture->v(source[1]);
        v1 = texture->v(source[3]);
    }
    const float l = dest[0] - 0.5f, t = dest[1] - 0.5f, r = dest[2] - 0.5f, b = dest[3] - 0.5f;
    const float z = D3D_Depth2D();
    TVertex quad[4] = {{l, t, z, 1, colour, u0, v0},
                       {r, t, z, 1, colour, u1, v0},
                       {l, b, z, 1, colour, u0, v1},
                       {r, b, z, 1, colour, u1, v1}};
    if (angle != 0) {
        // Row vectors: (x, y) * RotationZ about the destination's centre.
        const float cx = (dest[0] + dest[2]) / 2, cy = (dest[1] + dest[3]) / 2;
        const float c = std::cos(angle), s = std::sin(angle);
        for (TVertex& v : quad) {
            const float x = v.x - cx, y = v.y - cy;
            v.x = x * c - y * s + cx;
            v.y = x * s + y * c + cy;
        }
    }
    orvane::d3d::mirrored_winding_t winding(D3D_GetDevice(), orvane::d3d::is_mirrored(dest[2] - dest[0], dest[3] - dest[1]));
    return DrawPrimitive(texture, TVERTEX_FVF, quad, sizeof(TVertex));
}

HRESULT D3DTexture::DrawRect(D3DTexture* texture, const RECT& dest, const RECT* source, D3DCOLOR colour, float angle)
{
    const float to[4] = {float(dest.left), float(dest.top), float(dest.right), float(dest.bottom)};
    float from[4] = {0, 0, 0, 0};
    if (source) {
        from[0] = float(source->left);
        from[1] = float(source->top);
        from[2] = float(source->right);
        from[3] = float(source->bottom);
    } else if (texture) {
        // The whole image, in its own pixels as source rectangles are.
        from[2] = float(texture->image_width);
        from[3] = float(texture->image_height);
    }
    return Draw(texture, to, source || texture ? from : nullptr, colour, angle);
}
