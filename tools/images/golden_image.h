#pragma once
#include "images/image_source.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::tools {

// What a screenshot is checked against: the picture cut into square cells, each cell kept as
// the mean colour of its pixels. Small enough to keep as text beside the tests, and blind to
// the last bit of a driver's rounding while a wrong colour, a missing shape or a shifted
// layout still moves whole cells.
//
// Text form: a first line "golden <columns> <rows> <cell size>", then one line per row of
// cells, each cell "rrggbb" and the cells separated by one blank.
struct golden_image_t {
    int columns = 0;
    int rows = 0;
    int cell = 0;
    std::vector<std::uint32_t> cells; // 0xRRGGBB, row by row

    std::uint32_t at(int column, int row) const { return cells[std::size_t(row) * std::size_t(columns) + std::size_t(column)]; }
};

// Cells of 16 pixels keep a 1280 x 720 screenshot's golden at 80 x 45 cells, about 25 KB of text.
inline constexpr int default_golden_cell = 16;
// Eight steps of 255 per channel: more than a driver's rounding moves a cell's mean, far less
// than a wrong colour does.
inline constexpr int default_golden_tolerance = 8;

// The cells of an image; a last partial column or row of pixels is left out.
golden_image_t golden_from_image(const rgba_image_t& image, int cell);

std::string golden_text(const golden_image_t& golden);
// Faults name their line: "path(line): error: ...".
golden_image_t golden_from_text(std::string_view text, std::string_view path);

// A PNG file read into memory; throws std::runtime_error naming the path when it is not one.
rgba_image_t decode_png(const std::vector<std::uint8_t>& bytes, std::string_view path);

struct golden_difference_t {
    bool same_shape = true;   // the same columns, rows and cell size
    int cells_over = 0;       // cells whose colour differs by more than the tolerance
    int largest = 0;          // the largest channel difference of any cell
    int first_column = -1;    // the first cell over the tolerance, row by row
    int first_row = -1;

    bool matches() const { return same_shape && cells_over == 0; }
    std::string describe() const;
};

// Compares cell by cell; a cell is over when any channel differs by more than `tolerance`.
golden_difference_t compare_golden(const golden_image_t& actual, const golden_image_t& expected, int tolerance);

} // namespace orvane::tools
