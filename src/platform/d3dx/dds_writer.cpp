#include "platform/d3dx/dds_writer.h"

namespace orvane::platform::d3dx {

namespace {

void put32(std::string& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
}

} // namespace

std::string encode_dds(std::span<const std::uint8_t> bgra, UINT width, UINT height, bool alpha)
{
    std::string out = "DDS ";
    out.reserve(128 + bgra.size());
    put32(out, 124);
    put32(out, 0x100F); // caps, height, width, pitch, pixel format
    put32(out, height);
    put32(out, width);
    put32(out, width * 4);
    for (int i = 0; i < 13; ++i)
        put32(out, 0); // depth, mip count, reserved
    put32(out, 32);
    put32(out, alpha ? 0x41 : 0x40); // RGB, with alpha or without
    put32(out, 0);
    put32(out, 32);
    put32(out, 0x00FF0000);
    put32(out, 0x0000FF00);
    put32(out, 0x000000FF);
    put32(out, alpha ? 0xFF000000 : 0);
    put32(out, 0x1000); // a texture
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    out.append(reinterpret_cast<const char*>(bgra.data()), bgra.size());
    return out;
}

} // namespace orvane::platform::d3dx
