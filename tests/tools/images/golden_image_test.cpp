#include "images/golden_image.h"
#include "tools/images/drawn_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;

namespace {

using test::draw;

TEST(GoldenImage, CellsHoldTheMeanColourAndLeaveOutPartialEdges)
{
    // Left half red, right half a 2x2 checker of white and black: its cells average to grey.
    const auto image = draw("fill 0 0 4 9 #ff0000\n"
                            "fill 4 0 6 9 #ffffff\n"
                            "fill 4 0 1 1 #000000\nfill 5 1 1 1 #000000\nfill 6 0 1 1 #000000\nfill 7 1 1 1 #000000\n"
                            "fill 4 2 1 1 #000000\nfill 5 3 1 1 #000000\nfill 6 2 1 1 #000000\nfill 7 3 1 1 #000000\n",
                            10, 9);
    const auto golden = tools::golden_from_image(image, 2);
    ASSERT_EQ(golden.columns, 5);
    ASSERT_EQ(golden.rows, 4);
    EXPECT_EQ(golden.at(0, 0), 0xff0000u);
    EXPECT_EQ(golden.at(1, 3), 0xff0000u);
    EXPECT_EQ(golden.at(2, 0), 0x808080u); // (255 + 255 + 0 + 0) / 4, rounded
    EXPECT_EQ(golden.at(3, 1), 0x808080u);
    EXPECT_EQ(golden.at(4, 0), 0xffffffu);
    EXPECT_EQ(golden.at(2, 2), 0xffffffu);
    EXPECT_THROW(tools::golden_from_image(image, 0), std::invalid_argument);
}

TEST(GoldenImage, TextRoundTripsAndDamagedTextNamesItsLine)
{
    const auto golden = tools::golden_from_image(draw("gradient 0 0 8 4 horizontal #102030 #f0e0d0\n", 8, 4), 2);
    const std::string text = tools::golden_text(golden);
    EXPECT_EQ(text.substr(0, text.find('\n')), "golden 4 2 2");
    const auto read = tools::golden_from_text(text, "a.golden");
    EXPECT_EQ(read.cells, golden.cells);
    EXPECT_EQ(read.cell, 2);

    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "a.golden(0): error: empty golden image"},
        {"golden 2 1\n", "a.golden(1): error: expected \"golden <columns> <rows> <cell size>\""},
        {"golden 2 1 0\n", "a.golden(1): error:"},
        {"golden 2 1 4\n000000\n", "a.golden(2): error: a row of 1 cells instead of 2"},
        {"golden 2 1 4\n000000 00000g\n", "a.golden(2): error: \"00000g\" is not a colour"},
        {"golden 2 1 4\n000000 -00000\n", "a.golden(2): error: \"-00000\" is not a colour"},
        {"golden 1 2 4\n000000\n", "a.golden(2): error: 1 rows instead of 2"},
        {"golden 1 1 4\n000000\n\nffffff\n", "a.golden(4): error: more rows than the 1 announced"},
    };
    for (const auto& c : cases) {
        try {
            tools::golden_from_text(c.text, "a.golden");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(GoldenImage, ComparisonAllowsTheToleranceAndPointsAtTheFirstCellBeyondIt)
{
    tools::golden_image_t expected{3, 2, 4, {0x000000, 0x102030, 0xffffff, 0x808080, 0x808080, 0x808080}};
    auto actual = expected;
    actual.cells[1] = 0x182838; // every channel 8 away
    EXPECT_TRUE(tools::compare_golden(actual, expected, 8).matches());
    const auto over = tools::compare_golden(actual, expected, 7);
    EXPECT_EQ(over.cells_over, 1);
    EXPECT_EQ(over.largest, 8);
    EXPECT_EQ(over.first_column, 1);
    EXPECT_EQ(over.first_row, 0);

    actual = expected;
    actual.cells[5] = 0x80ff80; // one channel far off
    actual.cells[4] = 0x7f8081;
    const auto one = tools::compare_golden(actual, expected, 8);
    EXPECT_EQ(one.cells_over, 1);
    EXPECT_EQ(one.first_column, 2);
    EXPECT_EQ(one.first_row, 1);
    EXPECT_EQ(one.describe(), "1 cells differ, the first at column 2, row 1; largest channel difference 127");

    for (auto reshaped : {tools::golden_image_t{2, 3, 4, expected.cells}, tools::golden_image_t{3, 2, 8, expected.cells}})
        EXPECT_FALSE(tools::compare_golden(reshaped, expected, 255).matches());
}

TEST(GoldenImage, PngDecodesToTheEncodedPixelsAndOtherBytesAreRefused)
{
    const auto image = draw("fill 1 1 2 1 #12345678\n", 4, 3);
    const auto png = tools::encode_png(image);
    const auto decoded = tools::decode_png(png, "shot.png");
    EXPECT_EQ(decoded.width, 4);
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.pixels, image.pixels);

    const std::vector<std::uint8_t> cut(png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2));
    const std::vector<std::uint8_t> not_png = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
    for (const auto& bytes : {cut, not_png, std::vector<std::uint8_t>{}})
        EXPECT_THROW(tools::decode_png(bytes, "shot.png"), std::runtime_error);
}

} // namespace
