#pragma once
// Image files made in memory for the image tests.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace orvane::test {

struct dds_spec_t {
    std::uint32_t width = 4, height = 4, mips = 0; // 0: no mip count flag
    std::uint32_t pixel_flags = 0x41, four_cc = 0, bits = 32;
    std::uint32_t masks[4] = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    std::uint32_t caps2 = 0;
    std::size_t texel_bytes = 64;
};

inline void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// A DDS file whose texel bytes count up from 0, so each level's place in the file shows.
inline std::vector<std::uint8_t> make_dds(const dds_spec_t& s)
{
    std::vector<std::uint8_t> b(128 + s.texel_bytes);
    put32(b, 0, 0x20534444);
    put32(b, 4, 124);
    put32(b, 8, 0x1007 | (s.mips ? 0x20000 : 0));
    put32(b, 12, s.height);
    put32(b, 16, s.width);
    put32(b, 28, s.mips);
    put32(b, 76, 32);
    put32(b, 80, s.pixel_flags);
    put32(b, 84, s.four_cc);
    put32(b, 88, s.bits);
    for (int i = 0; i < 4; ++i)
        put32(b, 92 + 4 * i, s.masks[i]);
    put32(b, 108, 0x1000);
    put32(b, 112, s.caps2);
    for (std::size_t i = 0; i < s.texel_bytes; ++i)
        b[128 + i] = std::uint8_t(i);
    return b;
}

using image_writer_t = std::function<int(stbi_write_func*, void*)>;

// The bytes an stb_image_write call writes, e.g. [](auto f, void* c) { return stbi_write_png_to_func(f, c, ...); }.
inline std::vector<std::uint8_t> written(const image_writer_t& write)
{
    std::vector<std::uint8_t> out;
    const auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<const std::uint8_t*>(data);
        auto* file = static_cast<std::vector<std::uint8_t>*>(context);
        file->insert(file->end(), bytes, bytes + size);
    };
    EXPECT_TRUE(write(append, &out));
    return out;
}

} // namespace orvane::test
