#include "platform/d3d9/formats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace orvane::platform::d3d9 {
namespace {

struct texel_case {
    D3DFORMAT format;
    std::vector<std::uint8_t> bytes; // little-endian memory of one texel
    rgba_t expected;
};

class texel_codec_test : public testing::TestWithParam<texel_case> {};

TEST_P(texel_codec_test, reads_each_channel_where_direct3d_keeps_it_and_writes_it_back)
{
    const texel_case& c = GetParam();
    ASSERT_EQ(format_info(c.format).bytes, c.bytes.size());
    const rgba_t read = read_texel(c.format, reinterpret_cast<const std::byte*>(c.bytes.data()));
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(read[i], c.expected[i], 1e-3f) << "channel " << i;
    std::vector<std::uint8_t> written(c.bytes.size());
    write_texel(c.format, read, reinterpret_cast<std::byte*>(written.data()));
    EXPECT_EQ(written, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    lockable_formats, texel_codec_test,
    testing::Values(
        texel_case{D3DFMT_A8R8G8B8, {0x33, 0x66, 0x99, 0xCC}, {0.6f, 0.4f, 0.2f, 0.8f}},
        texel_case{D3DFMT_X8R8G8B8, {0x00, 0xFF, 0x00, 0xFF}, {0.0f, 1.0f, 0.0f, 1.0f}},
        // R in the low ten bits, alpha in the top two.
        texel_case{D3DFMT_A2B10G10R10, {0xFF, 0x03, 0x00, 0x40}, {1.0f, 0.0f, 0.0f, 1.0f / 3.0f}},
        texel_case{D3DFMT_A1R5G5B5, {0x1F, 0x80}, {0.0f, 0.0f, 1.0f, 1.0f}},
        texel_case{D3DFMT_R5G6B5, {0xE0, 0x07}, {0.0f, 1.0f, 0.0f, 1.0f}},
        texel_case{D3DFMT_A4R4G4B4, {0x0F, 0x50}, {0.0f, 0.0f, 1.0f, 1.0f / 3.0f}},
        texel_case{D3DFMT_A8, {0x80}, {0.0f, 0.0f, 0.0f, 128.0f / 255.0f}},
        texel_case{D3DFMT_L8, {0x40}, {64.0f / 255.0f, 64.0f / 255.0f, 64.0f / 255.0f, 1.0f}},
        texel_case{D3DFMT_A8L8, {0xFF, 0x00}, {1.0f, 1.0f, 1.0f, 0.0f}},
        texel_case{D3DFMT_A4L4, {0xF3}, {0.2f, 0.2f, 0.2f, 1.0f}},
        texel_case{D3DFMT_R16F, {0x00, 0x3C}, {1.0f, 1.0f, 1.0f, 1.0f}},  // half 1.0
        texel_case{D3DFMT_R16F, {0x00, 0xB8}, {-0.5f, 1.0f, 1.0f, 1.0f}}, // half -0.5
        texel_case{D3DFMT_R32F, {0x00, 0x00, 0x20, 0x41}, {10.0f, 1.0f, 1.0f, 1.0f}}));

TEST(format_test, pitches_of_compressed_formats_count_blocks)
{
    EXPECT_EQ(row_pitch(D3DFMT_DXT1, 16), 32u);
    EXPECT_EQ(row_pitch(D3DFMT_DXT5, 16), 64u);
    EXPECT_EQ(row_pitch(D3DFMT_DXT1, 2), 8u) << "a level smaller than a block still holds one";
    EXPECT_EQ(level_bytes(D3DFMT_DXT3, 8, 8), 64u);
    EXPECT_EQ(level_bytes(D3DFMT_A8R8G8B8, 3, 5), 60u);
    EXPECT_FALSE(format_info(static_cast<D3DFORMAT>(999)).known);
}

TEST(format_test, dxt1_decodes_four_colour_and_punch_through_blocks)
{
    // c0 = pure red, c1 = pure blue; c0 > c1 gives four opaque colours.
    const std::uint8_t four[8] = {0x00, 0xF8, 0x1F, 0x00, 0b11'10'01'00, 0, 0, 0};
    std::uint8_t out[16 * 4];
    decode_dxt(D3DFMT_DXT1, reinterpret_cast<const std::byte*>(four), 4, 4, out);
    EXPECT_EQ(out[2], 255); // texel 0: red (BGRA order)
    EXPECT_EQ(out[4 + 0], 255); // texel 1: blue
    EXPECT_EQ(out[8 + 2], (2 * 255 + 0) / 3); // texel 2: two thirds red
    EXPECT_EQ(out[12 + 0], (2 * 255) / 3);    // texel 3: two thirds blue
    EXPECT_EQ(out[12 + 3], 255);

    // c0 <= c1: index 3 is transparent black.
    const std::uint8_t punch[8] = {0x1F, 0x00, 0x00, 0xF8, 0b11'10'01'00, 0, 0, 0};
    decode_dxt(D3DFMT_DXT1, reinterpret_cast<const std::byte*>(punch), 4, 4, out);
    EXPECT_EQ(out[12 + 3], 0);
    EXPECT_EQ(out[8 + 0], 255 / 2); // midpoint blue
}

TEST(format_test, dxt3_and_dxt5_decode_their_alpha)
{
    std::uint8_t dxt3[16] = {0x0F, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    std::uint8_t out[16 * 4];
    decode_dxt(D3DFMT_DXT3, reinterpret_cast<const std::byte*>(dxt3), 4, 4, out);
    EXPECT_EQ(out[3], 255);
    EXPECT_EQ(out[4 + 3], 0);

    // a0 = 255, a1 = 0: index 0 -> 255, 1 -> 0, 2 -> 6/7 of 255.
    std::uint8_t dxt5[16] = {255, 0, 0b10'001'000, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    decode_dxt(D3DFMT_DXT5, reinterpret_cast<const std::byte*>(dxt5), 4, 4, out);
    EXPECT_EQ(out[3], 255);
    EXPECT_EQ(out[4 + 3], 0);
    EXPECT_EQ(out[8 + 3], 6 * 255 / 7);
}

TEST(format_test, dxt_levels_smaller_than_a_block_write_only_their_texels)
{
    const std::uint8_t block[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    std::vector<std::uint8_t> out(2 * 2 * 4 + 4, 0xAB);
    decode_dxt(D3DFMT_DXT1, reinterpret_cast<const std::byte*>(block), 2, 2, out.data());
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[16], 0xAB) << "nothing written past the level";
}

} // namespace
} // namespace orvane::platform::d3d9
