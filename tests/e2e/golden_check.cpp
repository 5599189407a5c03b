#include "e2e/golden_check.h"

#include "images/golden_image.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace orvane::e2e {

tools::rgba_image_t read_screenshot(const std::filesystem::path& file)
{
    const std::string png = test::read_file_bytes(file);
    return tools::decode_png(std::vector<std::uint8_t>(png.begin(), png.end()), file.string());
}

namespace {

std::filesystem::path golden_path(std::string_view name)
{
    return std::filesystem::path(ORVANE_GOLDENS) / (std::string(name) + ".golden");
}

bool regenerating()
{
    const char* regenerate = std::getenv("ORVANE_REGENERATE_GOLDENS");
    return regenerate && std::string_view(regenerate) == "1";
}

// The first `rows` rows of a golden's cells.
tools::golden_image_t upper_rows(tools::golden_image_t golden, int rows)
{
    golden.rows = rows;
    golden.cells.resize(std::size_t(rows) * std::size_t(golden.columns));
    return golden;
}

// Blocks of merge x merge cells, each the mean of its cells; cells that fill no whole block are
// left out.
tools::golden_image_t merged_cells(const tools::golden_image_t& golden, int merge)
{
    tools::golden_image_t merged;
    merged.columns = golden.columns / merge;
    merged.rows = golden.rows / merge;
    merged.cell = golden.cell * merge;
    for (int row = 0; row < merged.rows; ++row)
        for (int column = 0; column < merged.columns; ++column) {
            std::uint32_t colour = 0;
            for (int shift : {16, 8, 0}) {
                int sum = 0;
                for (int y = 0; y < merge; ++y)
                    for (int x = 0; x < merge; ++x)
                        sum += int(golden.at(column * merge + x, row * merge + y) >> shift & 0xFF);
                colour |= std::uint32_t((sum + merge * merge / 2) / (merge * merge)) << shift;
            }
            merged.cells.push_back(colour);
        }
    return merged;
}

} // namespace

void expect_matches_golden(const tools::rgba_image_t& screenshot, std::string_view name)
{
    const std::filesystem::path golden_file = golden_path(name);
    const auto actual = tools::golden_from_image(screenshot, tools::default_golden_cell);
    if (regenerating()) {
        test::write_file_bytes(golden_file, tools::golden_text(actual));
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden_file))
        << golden_file << " is missing; make it with ORVANE_REGENERATE_GOLDENS=1";
    const auto expected = tools::golden_from_text(test::read_file_bytes(golden_file), golden_file.string());
    const auto difference = tools::compare_golden(actual, expected, tools::default_golden_tolerance);
    EXPECT_TRUE(difference.matches()) << name << " against " << golden_file << ": " << difference.describe();
}

void expect_shots_match_goldens(const std::vector<std::filesystem::path>& shots,
                                const std::vector<std::string_view>& goldens)
{
    EXPECT_EQ(shots.size(), goldens.size()) << "screenshots taken against goldens";
    try {
        for (std::size_t shot = 0; shot < std::min(shots.size(), goldens.size()); ++shot)
            expect_matches_golden(read_screenshot(shots[shot]), goldens[shot]);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void expect_scales_to_golden(const tools::rgba_image_t& screenshot, std::string_view name, int rows, int merge,
                             int tolerance)
{
    const std::filesystem::path golden_file = golden_path(name);
    ASSERT_TRUE(std::filesystem::exists(golden_file)) << golden_file << " is missing";
    const auto expected = tools::golden_from_text(test::read_file_bytes(golden_file), golden_file.string());
    const int cell = screenshot.width / expected.columns;
    ASSERT_TRUE(cell > 0 && screenshot.width == expected.columns * cell && screenshot.height / cell == expected.rows &&
                rows <= expected.rows)
        << screenshot.width << " x " << screenshot.height << " does not scale " << golden_file;
    auto actual = tools::golden_from_image(screenshot, cell);
    actual.cell = expected.cell; // the same cells, drawn at another scale
    const auto difference = tools::compare_golden(merged_cells(upper_rows(actual, rows), merge),
                                                  merged_cells(upper_rows(expected, rows), merge), tolerance);
    EXPECT_TRUE(difference.matches()) << name << " scaled against " << golden_file << ": " << difference.describe();
}

void expect_matches_text_golden(const std::vector<std::string>& lines, std::string_view name)
{
    const std::filesystem::path golden_file = golden_path(name);
    std::string actual;
    for (const auto& line : lines)
        actual += line + "\n";
    if (regenerating()) {
        test::write_file_bytes(golden_file, actual);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden_file))
        << golden_file << " is missing; make it with ORVANE_REGENERATE_GOLDENS=1";
    EXPECT_EQ(actual, test::read_file_bytes(golden_file)) << name << " against " << golden_file;
}

void expect_same_picture(const tools::rgba_image_t& actual, const tools::rgba_image_t& expected, std::string_view what)
{
    const auto difference = tools::compare_golden(tools::golden_from_image(actual, tools::default_golden_cell),
                                                  tools::golden_from_image(expected, tools::default_golden_cell),
                                                  tools::default_golden_tolerance);
    EXPECT_TRUE(difference.matches()) << what << ": " << difference.describe();
}

} // namespace orvane::e2e
