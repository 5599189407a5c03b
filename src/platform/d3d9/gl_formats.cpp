#include "platform/d3d9/gl_formats.h"

namespace orvane::platform::d3d9 {

namespace {

constexpr GLint keep[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};

gl_format_t make(GLenum internal, GLenum format, GLenum type, const GLint (&swizzle)[4],
                 upload_conversion_t conversion = upload_conversion_t::none)
{
    return {internal, format, type, {swizzle[0], swizzle[1], swizzle[2], swizzle[3]}, conversion};
}

} // namespace

gl_format_t texture_format(D3DFORMAT format)
{
    constexpr GLint opaque[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ONE};
    constexpr GLint alpha_only[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
    constexpr GLint luminance[4] = {GL_RED, GL_RED, GL_RED, GL_ONE};
    constexpr GLint luminance_alpha[4] = {GL_RED, GL_RED, GL_RED, GL_GREEN};
    constexpr GLint red_only[4] = {GL_RED, GL_ONE, GL_ONE, GL_ONE};
    switch (format) {
    case D3DFMT_A8R8G8B8:
        return make(GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, keep);
    case D3DFMT_X8R8G8B8:
        return make(GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, opaque);
    case D3DFMT_A2B10G10R10:
        return make(GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV, keep);
    case D3DFMT_A1R5G5B5:
        return make(GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, keep);
    case D3DFMT_X1R5G5B5:
        return make(GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, opaque);
    case D3DFMT_R5G6B5:
        return make(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, keep);
    case D3DFMT_A4R4G4B4:
        return make(GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, keep);
    case D3DFMT_A8:
        return make(GL_R8, GL_RED, GL_UNSIGNED_BYTE, alpha_only);
    case D3DFMT_L8:
        return make(GL_R8, GL_RED, GL_UNSIGNED_BYTE, luminance);
    case D3DFMT_A8L8:
        return make(GL_RG8, GL_RG, GL_UNSIGNED_BYTE, luminance_alpha);
    case D3DFMT_A4L4:
        return make(GL_RG8, GL_RG, GL_UNSIGNED_BYTE, luminance_alpha, upload_conversion_t::a4l4_to_rg);
    case D3DFMT_R16F:
        return make(GL_R16F, GL_RED, GL_HALF_FLOAT, red_only);
    case D3DFMT_R32F:
        return make(GL_R32F, GL_RED, GL_FLOAT, red_only);
    case D3DFMT_DXT1:
    case D3DFMT_DXT3:
    case D3DFMT_DXT5:
        return make(GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, keep, upload_conversion_t::dxt_to_bgra);
    default:
        return make(GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, keep);
    }
}

GLenum render_target_storage(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A2B10G10R10:
        return GL_RGB10_A2;
    case D3DFMT_R16F:
        return GL_R16F;
    case D3DFMT_R32F:
        return GL_R32F;
    default:
        return GL_RGBA8;
    }
}

} // namespace orvane::platform::d3d9
