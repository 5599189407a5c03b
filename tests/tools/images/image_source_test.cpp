#include "images/image_source.h"
#include "platform/d3dx/image.h"
#include "tools/images/drawn_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

using namespace orvane;

namespace {

using test::draw;

TEST(ImageSource, ShapesCoverThePixelsWhoseCentresLieInside)
{
    const struct {
        const char* shapes;
        int x, y;
        std::uint32_t expected;
    } cases[] = {
        {"", 3, 3, 0x00000000},
        {"fill 2 2 3 3 #ff0000", 2, 2, 0xff0000ff},
        {"fill 2 2 3 3 #ff0000", 5, 5, 0x00000000},
        {"fill -4 -4 20 20 #123456", 7, 7, 0x123456ff},
        {"gradient 0 0 8 8 vertical #000000ff #ffffffff", 0, 0, 0x000000ff},
        {"gradient 0 0 8 8 vertical #000000ff #ffffffff", 5, 7, 0xffffffff},
        {"gradient 0 0 8 8 horizontal #000000 #0000fe", 7, 0, 0x0000feff},
        {"gradient 0 0 8 8 horizontal #000000 #0000fe", 1, 0, 0x000024ff},
        {"outline 0 0 8 8 2 #00ff00", 1, 4, 0x00ff00ff},
        {"outline 0 0 8 8 2 #00ff00", 2, 4, 0x00000000},
        {"disc 4 4 2 #ffffff", 4, 4, 0xffffffff},
        {"disc 4 4 2 #ffffff", 5, 4, 0xffffffff},
        {"disc 4 4 2 #ffffff", 6, 6, 0x00000000},
        {"radial 4 4 1 3 #00000000 #000000ff", 4, 4, 0x00000000},
        {"radial 4 4 1 3 #00000000 #000000ff", 6, 4, 0x000000c6}, // its centre 2.55 from the disc's
        {"radial 4 4 1 3 #00000000 #000000ff", 7, 4, 0x000000ff}, // beyond the outer radius
        {"radial 4 4 1 3 #00000000 #000000ff", 0, 7, 0x000000ff}, // to the image's corners
        {"triangle 0 0 8 0 0 8 #0000ff", 1, 1, 0x0000ffff},
        {"triangle 0 0 0 8 8 0 #0000ff", 1, 1, 0x0000ffff}, // the other winding
        {"triangle 0 0 8 0 0 8 #0000ff", 6, 6, 0x00000000},
        // Source over: half red over opaque blue, and half red over nothing.
        {"fill 0 0 8 8 #0000ff\nfill 0 0 8 8 #ff000080", 0, 0, 0x80007fff},
        {"fill 0 0 8 8 #ff000080", 0, 0, 0xff000080},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draw(c.shapes).pixel(c.x, c.y), c.expected) << c.shapes << " at " << c.x << "," << c.y;
}

TEST(ImageSource, FaultsNameTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"fill 0 0 1 1 #fff\n", "a.image(1): error: \"size <width> <height>\" comes first"},
        {"size 4 4\n\nsize 4 4\n", "a.image(3): error: \"size <width> <height>\" comes once, first"},
        {"size 0 4\n", "a.image(1): error: \"0\" is not a number from 1 to 4096"},
        {"size 4 4\nfill 0 0 1 1 #ff00\n", "a.image(2): error: \"#ff00\" is not a colour #rrggbb or #rrggbbaa"},
        {"size 4 4\nfill 0 0 1 1 #gg0000\n", "a.image(2): error: \"#gg0000\" is not a colour #rrggbb or #rrggbbaa"},
        {"size 4 4\ngradient 0 0 4 4 diagonal #000000 #ffffff\n",
         "a.image(2): error: a gradient runs \"vertical\" or \"horizontal\""},
        {"size 4 4\nstar 1 1 1\n", "a.image(2): error: unknown shape or wrong number of fields: \"star\""},
        {"# only a comment\n", "a.image: error: the image has no size line"},
    };
    for (const auto& c : cases) {
        try {
            tools::image_from_text(c.text, "a.image");
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(ImageSource, PngDecodesInTheProgramWithTheSamePixels)
{
    const auto image = draw("gradient 0 0 5 3 horizontal #102030 #f0e0d080\ndisc 1 1 1 #ff00ff", 5, 3);
    const auto png = tools::encode_png(image);
    platform::d3dx::image_t decoded;
    ASSERT_EQ(platform::d3dx::decode_image(png, "test.png", decoded), S_OK);
    ASSERT_EQ(decoded.width, 5u);
    ASSERT_EQ(decoded.height, 3u);
    ASSERT_EQ(decoded.format, D3DFMT_A8R8G8B8);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            std::uint8_t bgra[4];
            std::memcpy(bgra, &decoded.texels[(std::size_t(y) * 5 + x) * 4], 4);
            const std::uint32_t rgba = std::uint32_t(bgra[2]) << 24 | std::uint32_t(bgra[1]) << 16 |
                                       std::uint32_t(bgra[0]) << 8 | bgra[3];
            EXPECT_EQ(rgba, image.pixel(x, y)) << x << "," << y;
        }
}

} // namespace
