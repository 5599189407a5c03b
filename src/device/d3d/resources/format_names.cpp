#include "device/d3d/resources/format_names.h"

#include <cstdint>

namespace {

struct format_name_t {
    DWORD code;
    const char* name;
    UINT bits;
};

constexpr DWORD four_cc(char a, char b, char c, char d)
{
    return DWORD(std::uint8_t(a)) | DWORD(std::uint8_t(b)) << 8 | DWORD(std::uint8_t(c)) << 16 |
           DWORD(std::uint8_t(d)) << 24;
}

constexpr format_name_t format_names[] = {
    {20, "R8G8B8", 24},
    {21, "A8R8G8B8", 32},
    {22, "X8R8G8B8", 32},
    {23, "R5G6B5", 16},
    {24, "X1R5G5B5", 16},
    {25, "A1R5G5B5", 16},
    {26, "A4R4G4B4", 16},
    {27, "R3G3B2", 8},
    {28, "A8", 8},
    {29, "A8R3G3B2", 16},
    {30, "X4R4G4B4", 16},
    {31, "A2B10G10R10", 32},
    {32, "A8B8G8R8", 32},
    {33, "X8B8G8R8", 32},
    {34, "G16R16", 32},
    {35, "A2R10G10B10", 32},
    {36, "A16B16G16R16", 64},
    {40, "A8P8", 16},
    {41, "P8", 8},
    {50, "L8", 8},
    {51, "A8L8", 16},
    {52, "A4L4", 8},
    {60, "V8U8", 16},
    {61, "L6V5U5", 16},
    {62, "X8L8V8U8", 32},
    {63, "Q8W8V8U8", 32},
    {64, "V16U16", 32},
    {67, "A2W10V10U10", 32},
    {70, "D16_LOCKABLE", 16},
    {71, "D32", 32},
    {73, "D15S1", 16},
    {75, "D24S8", 32},
    {77, "D24X8", 32},
    {79, "D24X4S4", 32},
    {80, "D16", 16},
    {81, "L16", 16},
    {82, "D32F_LOCKABLE", 32},
    {83, "D24FS8", 32},
    {100, "VERTEXDATA", 0},
    {101, "INDEX16", 16},
    {102, "INDEX32", 32},
    {110, "Q16W16V16U16", 64},
    {111, "R16F", 16},
    {112, "G16R16F", 32},
    {113, "A16B16G16R16F", 64},
    {114, "R32F", 32},
    {115, "G32R32F", 64},
    {116, "A32B32G32R32F", 128},
    {117, "CxV8U8", 16},
    {four_cc('M', 'E', 'T', '1'), "MULTI2_ARGB8", 0},
    {four_cc('D', 'X', 'T', '1'), "DXT1", 0},
    {four_cc('D', 'X', 'T', '2'), "DXT2", 0},
    {four_cc('Y', 'U', 'Y', '2'), "YUY2", 0},
    {four_cc('D', 'X', 'T', '3'), "DXT3", 0},
    {four_cc('D', 'X', 'T', '4'), "DXT4", 0},
    {four_cc('D', 'X', 'T', '5'), "DXT5", 0},
    {four_cc('G', 'R', 'G', 'B'), "G8R8_G8B8", 32},
    {four_cc('R', 'G', 'B', 'G'), "R8G8_B8G8", 32},
    {four_cc('U', 'Y', 'V', 'Y'), "UYVY", 0},
};

} // namespace

const char* D3D_GetFormatName(D3DFORMAT format, UINT* bits)
{
    for (const format_name_t& entry : format_names)
        if (entry.code == DWORD(format)) {
            if (bits)
                *bits = entry.bits;
            return entry.name;
        }
    if (bits)
        *bits = 0;
    return "Unknown";
}
