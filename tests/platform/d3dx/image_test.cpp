#include "platform/d3dx/image.h"

#include "image_files.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane::platform::d3dx;
using orvane::test::dds_spec_t;
using orvane::test::make_dds;
using orvane::test::put32;
using orvane::test::written;
using writer_t = orvane::test::image_writer_t;

namespace {

using bytes_t = std::vector<std::uint8_t>;

HRESULT decode(const bytes_t& b, image_t& out) { return decode_image(b, "test", out); }

// Three texels of a 3x1 RGBA picture: red opaque, green half, blue clear.
const std::uint8_t rgba_row[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0};

} // namespace

TEST(DdsReader, PlainMipChainKeepsEachLevelInPlace)
{
    dds_spec_t spec;
    spec.mips = 3;
    spec.texel_bytes = 64 + 16 + 4;
    image_t image;
    ASSERT_EQ(decode(make_dds(spec), image), S_OK);
    EXPECT_EQ(image.format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(image.width, 4u);
    EXPECT_EQ(image.levels, 3u);
    EXPECT_FALSE(image.cube);
    const auto smallest = image.level(0, 2);
    ASSERT_EQ(smallest.size(), 4u);
    EXPECT_EQ(std::to_integer<int>(smallest[0]), 80);
}

TEST(DdsReader, MaskLayoutsPickTheirFormats)
{
    struct case_t {
        std::uint32_t flags, bits, r, g, b, a;
        D3DFORMAT format;
    };
    const case_t cases[] = {
        {0x40, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, D3DFMT_X8R8G8B8}, // alpha mask without the flag
        {0x40, 16, 0xF800, 0x7E0, 0x1F, 0, D3DFMT_R5G6B5},
        {0x41, 16, 0x7C00, 0x3E0, 0x1F, 0x8000, D3DFMT_A1R5G5B5},
        {0x41, 16, 0xF00, 0xF0, 0xF, 0xF000, D3DFMT_A4R4G4B4},
        {0x20000, 8, 0xFF, 0, 0, 0, D3DFMT_L8},
        {0x20001, 16, 0xFF, 0, 0, 0xFF00, D3DFMT_A8L8},
        {0x2, 8, 0, 0, 0, 0xFF, D3DFMT_A8},
    };
    for (const case_t& c : cases) {
        dds_spec_t spec;
        spec.pixel_flags = c.flags;
        spec.bits = c.bits;
        std::uint32_t masks[] = {c.r, c.g, c.b, c.a};
        std::memcpy(spec.masks, masks, sizeof masks);
        image_t image;
        ASSERT_EQ(decode(make_dds(spec), image), S_OK) << c.format;
        EXPECT_EQ(image.format, c.format);
        EXPECT_EQ(image.texels.size(), 16u * c.bits / 8);
    }
}

TEST(DdsReader, DxtCubeMapHoldsSixFaces)
{
    dds_spec_t spec;
    spec.width = spec.height = 8;
    spec.mips = 4; // 8, 4, 2, 1: one 8-byte block each below 8x8
    spec.pixel_flags = 0x4;
    spec.four_cc = D3DFMT_DXT1;
    spec.caps2 = 0x200 | 0xFC00;
    spec.texel_bytes = 6 * (32 + 8 + 8 + 8);
    image_t image;
    ASSERT_EQ(decode(make_dds(spec), image), S_OK);
    EXPECT_EQ(image.format, D3DFMT_DXT1);
    EXPECT_TRUE(image.cube);
    EXPECT_EQ(image.faces(), 6u);
    const auto face5_top = image.level(5, 0);
    ASSERT_EQ(face5_top.size(), 32u);
    EXPECT_EQ(std::to_integer<int>(face5_top[0]), std::uint8_t(5 * 56)); // fill bytes wrap at 256
    EXPECT_EQ(image.level(5, 3).size(), 8u);
}

TEST(DdsReader, DamagedFilesAreRefusedAndLeaveNothing)
{
    struct case_t {
        const char* what;
        std::function<void(dds_spec_t&)> change;
        std::function<void(bytes_t&)> damage;
    };
    const auto none = [](bytes_t&) {};
    const case_t cases[] = {
        {"zero width", [](dds_spec_t& s) { s.width = 0; }, none},
        {"absurd height", [](dds_spec_t& s) { s.height = 0x7FFFFFFF; }, none},
        {"edge beyond the limit", [](dds_spec_t& s) { s.width = max_image_edge + 1; }, none},
        {"volume texture", [](dds_spec_t& s) { s.caps2 = 0x200000; }, none},
        {"cube with five faces", [](dds_spec_t& s) { s.caps2 = 0x200 | 0x7C00; s.texel_bytes = 6 * 64; }, none},
        {"non-square cube", [](dds_spec_t& s) { s.width = 8; s.caps2 = 0x200 | 0xFC00; s.texel_bytes = 6 * 128; }, none},
        {"DX10 header", [](dds_spec_t& s) { s.pixel_flags = 0x4; s.four_cc = 0x30315844; }, none},
        {"unknown masks", [](dds_spec_t& s) { s.masks[0] = 0xFF; }, none},
        {"24-bit texels", [](dds_spec_t& s) { s.bits = 24; }, none},
        {"more mips than the size allows", [](dds_spec_t& s) { s.mips = 4; s.texel_bytes = 1000; }, none},
        {"texels one byte short", [](dds_spec_t& s) { s.texel_bytes = 63; }, none},
        {"mip chain cut off", [](dds_spec_t& s) { s.mips = 3; s.texel_bytes = 64 + 16; }, none},
        {"header cut off", [](dds_spec_t&) {}, [](bytes_t& b) { b.resize(100); }},
        {"wrong header size", [](dds_spec_t&) {}, [](bytes_t& b) { put32(b, 4, 128); }},
        {"wrong pixel format size", [](dds_spec_t&) {}, [](bytes_t& b) { put32(b, 76, 0); }},
    };
    for (const case_t& c : cases) {
        dds_spec_t spec;
        c.change(spec);
        bytes_t file = make_dds(spec);
        c.damage(file);
        image_t image;
        image.texels.resize(3);
        EXPECT_EQ(decode(file, image), D3DXERR_INVALIDDATA) << c.what;
        EXPECT_TRUE(image.texels.empty()) << c.what;
        EXPECT_EQ(image.format, D3DFMT_UNKNOWN) << c.what;
    }
}

TEST(ImageDecode, PngTexelsArriveInDeviceOrder)
{
    const bytes_t png = written([](stbi_write_func* f, void* c) {
        return stbi_write_png_to_func(f, c, 3, 1, 4, rgba_row, 12);
    });
    image_t image;
    ASSERT_EQ(decode(png, image), S_OK);
    EXPECT_EQ(image.format, D3DFMT_A8R8G8B8);
    ASSERT_EQ(image.texels.size(), 12u);
    const std::uint8_t bgra[] = {0, 0, 255, 255, 0, 255, 0, 128, 255, 0, 0, 0};
    EXPECT_EQ(std::memcmp(image.texels.data(), bgra, 12), 0);
}

TEST(ImageDecode, PicturesWithoutAlphaAreOpaqueX8R8G8B8)
{
    const std::uint8_t rgb[] = {10, 20, 30, 40, 50, 60};
    const writer_t writers[] = {
        [&](stbi_write_func* f, void* c) { return stbi_write_png_to_func(f, c, 2, 1, 3, rgb, 6); },
        [&](stbi_write_func* f, void* c) { return stbi_write_bmp_to_func(f, c, 2, 1, 3, rgb); },
        [&](stbi_write_func* f, void* c) { return stbi_write_jpg_to_func(f, c, 2, 1, 3, rgb, 100); },
    };
    for (const writer_t& write : writers) {
        image_t image;
        ASSERT_EQ(decode(written(write), image), S_OK);
        EXPECT_EQ(image.format, D3DFMT_X8R8G8B8);
        EXPECT_EQ(image.width, 2u);
        EXPECT_EQ(image.height, 1u);
        ASSERT_EQ(image.texels.size(), 8u);
        EXPECT_EQ(std::to_integer<int>(image.texels[3]), 255);
    }
}

TEST(ImageDecode, DamagedPicturesAreRefused)
{
    std::vector<std::uint8_t> grey(64 * 64, 90);
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = std::uint8_t(i * 7);
    const bytes_t png = written([&](stbi_write_func* f, void* c) {
        return stbi_write_png_to_func(f, c, 64, 64, 1, grey.data(), 64);
    });
    const bytes_t bmp = written([&](stbi_write_func* f, void* c) {
        return stbi_write_bmp_to_func(f, c, 64, 64, 1, grey.data());
    });
    const bytes_t jpeg = written([&](stbi_write_func* f, void* c) {
        return stbi_write_jpg_to_func(f, c, 64, 64, 1, grey.data(), 90);
    });
    bytes_t wide_png = png;
    wide_png[16] = 0x7F; // IHDR width far beyond any texture

    const struct {
        const char* what;
        bytes_t file;
    } cases[] = {
        {"empty", {}},
        {"unknown kind", {'G', 'I', 'F', '8', '9', 'a', 0, 0}},
        {"PNG cut in half", bytes_t(png.begin(), png.begin() + png.size() / 2)},
        {"PNG of absurd width", wide_png},
        {"BMP one byte short", bytes_t(bmp.begin(), bmp.end() - 1)},
        {"BMP header only", bytes_t(bmp.begin(), bmp.begin() + 20)},
        {"JPEG cut in half", bytes_t(jpeg.begin(), jpeg.begin() + jpeg.size() / 2)},
    };
    for (const auto& c : cases) {
        image_t image;
        EXPECT_EQ(decode(c.file, image), D3DXERR_INVALIDDATA) << c.what;
        EXPECT_TRUE(image.texels.empty()) << c.what;
    }
}

// The header alone: the size and kind without texels, and the same refusals as decoding for a
// damaged header, a cut JPEG or BMP and an edge beyond any texture.
TEST(ImageHeader, GivesTheSizeWithoutDecodingAndRefusesWhatDecodingRefusesUpFront)
{
    const std::uint8_t rgb[] = {10, 20, 30, 40, 50, 60};
    const bytes_t png = written([&](stbi_write_func* f, void* c) { return stbi_write_png_to_func(f, c, 2, 1, 3, rgb, 6); });
    const bytes_t jpeg = written([&](stbi_write_func* f, void* c) { return stbi_write_jpg_to_func(f, c, 2, 1, 3, rgb, 90); });
    bytes_t wide_png = png;
    wide_png[16] = 0x7F;
    const struct {
        const char* what;
        bytes_t file;
        HRESULT result;
        UINT width, height;
    } cases[] = {
        {"PNG", png, S_OK, 2, 1},
        {"DDS", make_dds({.width = 4, .height = 2, .texel_bytes = 32}), S_OK, 4, 2},
        {"PNG of absurd width", wide_png, D3DXERR_INVALIDDATA, 0, 0},
        {"JPEG cut in half", bytes_t(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), D3DXERR_INVALIDDATA, 0, 0},
        {"DDS without its texels", make_dds({.width = 4, .height = 2, .texel_bytes = 8}), D3DXERR_INVALIDDATA, 0, 0},
        {"unknown kind", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, D3DXERR_INVALIDDATA, 0, 0},
    };
    for (const auto& c : cases) {
        image_t image;
        EXPECT_EQ(read_image_header(c.file, "test", image), c.result) << c.what;
        EXPECT_EQ(image.width, c.width) << c.what;
        EXPECT_EQ(image.height, c.height) << c.what;
        EXPECT_TRUE(image.texels.empty()) << c.what;
    }
}
