#include "device/d3d/resources/format_names.h"

#include <gtest/gtest.h>

#include <string>

TEST(FormatNames, NamesAndBitsOfKnownAndUnknownFormats)
{
    const struct {
        DWORD code;
        std::string name;
        UINT bits;
    } cases[] = {
        {0, "Unknown", 0},
        {21, "A8R8G8B8", 32},
        {20, "R8G8B8", 24},
        {100, "VERTEXDATA", 0},
        {116, "A32B32G32R32F", 128},
        {117, "CxV8U8", 16},
        {D3DFMT_DXT5, "DXT5", 0},
        {0x31545844, "DXT1", 0},
        {0x3154454D, "MULTI2_ARGB8", 0},
        {0x42475247, "G8R8_G8B8", 32},
        {0x59565955, "UYVY", 0},
        {118, "Unknown", 0},
        {0xFFFFFFFF, "Unknown", 0},
    };
    for (const auto& c : cases) {
        UINT bits = 12345;
        EXPECT_EQ(D3D_GetFormatName(D3DFORMAT(c.code), &bits), c.name) << c.code;
        EXPECT_EQ(bits, c.bits) << c.code;
    }
    EXPECT_STREQ(D3D_GetFormatName(D3DFMT_A8R8G8B8), "A8R8G8B8"); // bits not asked for
}
