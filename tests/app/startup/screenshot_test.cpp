#include "app/startup/screenshot.h"

#include "foundation/files/write_folder.h"
#include "platform/d3d9/null_device.h"
#include "platform/d3dx/save_surface.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stb_image.h>

namespace orvane::app {
namespace {

class Screenshot : public test::null_device_test {
protected:
    void SetUp() override
    {
        null_device_test::SetUp();
        D3DPRESENT_PARAMETERS params = device->present_parameters();
        params.BackBufferWidth = 64;
        params.BackBufferHeight = 48;
        params.BackBufferFormat = D3DFMT_X8R8G8B8;
        ASSERT_EQ(device->Reset(&params), S_OK);
        // Black bars above and below a red picture.
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), S_OK);
        const D3DRECT picture{0, 8, 64, 40};
        ASSERT_EQ(device->Clear(1, &picture, D3DCLEAR_TARGET, 0xFFFF2010, 1.0f, 0), S_OK);
    }

    // Decodes a written image: width, height and the first pixel's RGB.
    struct image_t {
        int width = 0, height = 0;
        std::uint32_t first = 0;
    };
    static image_t decode(const std::u16string& path)
    {
        image_t image;
        int channels = 0;
        unsigned char* pixels =
            stbi_load(platform::text::utf16_to_utf8(path).c_str(), &image.width, &image.height, &channels, 3);
        if (pixels) {
            image.first = pixels[0] << 16 | pixels[1] << 8 | pixels[2];
            stbi_image_free(pixels);
        }
        return image;
    }

    const RECT screen_rect{0, 8, 64, 40};
};

TEST(ScreenshotName, ExtensionsByCaptureFormat)
{
    const struct {
        std::uint32_t format;
        const char* extension;
    } cases[] = {{0, ".bmp"}, {1, ".jpg"}, {2, "."}, {3, ".png"}, {4, ".dds"}, {5, "."}, {6, ".dib"}, {99, "."}};
    for (const auto& c : cases)
        EXPECT_STREQ(capture_extension(c.format), c.extension) << c.format;
}

TEST(ScreenshotName, TwoInOneSecondGetACounter)
{
    test::temp_folder folder;
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 3;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    const auto first = screenshot_file(folder.path(), time, ".png");
    EXPECT_EQ(first, folder / "261203_090507.png");
    test::write_file_bytes(first, "x");
    EXPECT_EQ(screenshot_file(folder.path(), time, ".png"), folder / "261203_090507(1).png");
    test::write_file_bytes(folder / "261203_090507(1).png", "x");
    EXPECT_EQ(screenshot_file(folder.path(), time, ".png"), folder / "261203_090507(2).png");
}

TEST_F(Screenshot, SavesTheLetterboxedPictureIntoTheScreenshotFolder)
{
    std::u16string path;
    ASSERT_TRUE(make_screenshot(path, device, D3DXIFF_PNG, screen_rect));
    const std::filesystem::path file = platform::text::utf16_to_utf8(path);
    EXPECT_EQ(file.parent_path(), write_folder() / "ss");
    EXPECT_EQ(file.extension(), ".png");
    const image_t image = decode(path);
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 32);
    EXPECT_EQ(image.first, 0xFF2010u);

    std::u16string second;
    ASSERT_TRUE(make_screenshot(second, device, D3DXIFF_PNG, screen_rect));
    EXPECT_NE(second, path);
}

TEST_F(Screenshot, EveryFormatWritesAReadableImage)
{
    test::temp_folder folder;
    for (std::uint32_t format : {D3DXIFF_BMP, D3DXIFF_JPG, D3DXIFF_TGA, D3DXIFF_DIB}) {
        std::u16string path = platform::text::utf8_to_utf16((folder / ("shot" + std::to_string(format))).string());
        const std::u16string given = path;
        ASSERT_TRUE(make_screenshot(path, device, format, screen_rect)) << format;
        EXPECT_EQ(path, given); // a given path is not rewritten
        std::u16string with_extension = given + platform::text::utf8_to_utf16(capture_extension(format));
        const image_t image = decode(with_extension);
        EXPECT_EQ(image.width, 64) << format;
        EXPECT_EQ(image.height, 32) << format;
        if (format != D3DXIFF_JPG) {
            EXPECT_EQ(image.first, 0xFF2010u) << format;
        }
    }
}

TEST_F(Screenshot, DdsKeepsThe32BitTexels)
{
    test::temp_folder folder;
    std::u16string path = platform::text::utf8_to_utf16((folder / "shot.dds").string());
    ASSERT_TRUE(make_screenshot(path, device, D3DXIFF_DDS, screen_rect));
    const std::string bytes = test::read_file_bytes(folder / "shot.dds");
    ASSERT_EQ(bytes.size(), 128u + 64 * 32 * 4);
    EXPECT_EQ(bytes.substr(0, 4), "DDS ");
    EXPECT_EQ(static_cast<unsigned char>(bytes[128]), 0x10); // blue, green, red, alpha
    EXPECT_EQ(static_cast<unsigned char>(bytes[130]), 0xFF);
}

TEST_F(Screenshot, FailuresAnswerFalseAndLeaveTheBufferEmpty)
{
    std::u16string path;
    EXPECT_FALSE(make_screenshot(path, device, D3DXIFF_PNG, RECT{0, 0, 65, 48}));
    EXPECT_TRUE(path.empty());
    EXPECT_FALSE(make_screenshot(path, device, 5, screen_rect)); // no encoder for this format
    EXPECT_FALSE(make_screenshot(path, nullptr, D3DXIFF_PNG, screen_rect));
}

} // namespace
} // namespace orvane::app
