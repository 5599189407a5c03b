#include "images/golden_image.h"

#include "documents/source_error.h"
#include "documents/source_lines.h"

#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace orvane::tools {

namespace {

constexpr int largest_cell = 1024;

bool whole_number(std::string_view text, int& value, int base = 10)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size();
}

int channel(std::uint32_t colour, int shift)
{
    return int((colour >> shift) & 0xFF);
}

} // namespace

golden_image_t golden_from_image(const rgba_image_t& image, int cell)
{
    if (cell < 1 || cell > largest_cell)
        throw std::invalid_argument("a golden cell is 1 to " + std::to_string(largest_cell) + " pixels");
    golden_image_t golden;
    golden.cell = cell;
    golden.columns = image.width / cell;
    golden.rows = image.height / cell;
    golden.cells.reserve(std::size_t(golden.columns) * std::size_t(golden.rows));
    const int count = cell * cell;
    for (int row = 0; row < golden.rows; ++row)
        for (int column = 0; column < golden.columns; ++column) {
            int sums[3] = {};
            for (int y = row * cell; y < (row + 1) * cell; ++y) {
                const std::uint8_t* pixel = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(column * cell)) * 4];
                for (int x = 0; x < cell; ++x, pixel += 4)
                    for (int c = 0; c < 3; ++c)
                        sums[c] += pixel[c];
            }
            std::uint32_t colour = 0;
            for (int c = 0; c < 3; ++c)
                colour = colour << 8 | std::uint32_t((sums[c] + count / 2) / count);
            golden.cells.push_back(colour);
        }
    return golden;
}

std::string golden_text(const golden_image_t& golden)
{
    std::string text = "golden " + std::to_string(golden.columns) + " " + std::to_string(golden.rows) + " " +
                       std::to_string(golden.cell) + "\n";
    for (int row = 0; row < golden.rows; ++row) {
        for (int column = 0; column < golden.columns; ++column) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06x", unsigned(golden.at(column, row)));
            text += (column ? " " : "") + std::string(hex);
        }
        text += "\n";
    }
    return text;
}

golden_image_t golden_from_text(std::string_view text, std::string_view path)
{
    golden_image_t golden;
    std::size_t last_line = 0;
    int rows_read = 0;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        last_line = line.number;
        const auto& fields = line.fields;
        if (golden.cell == 0) {
            if (fields.size() != 4 || fields[0] != "golden")
                line.fail("expected \"golden <columns> <rows> <cell size>\"");
            golden.columns = line.integer(1, 1, 4096);
            golden.rows = line.integer(2, 1, 4096);
            golden.cell = line.integer(3, 1, largest_cell);
            golden.cells.reserve(std::size_t(golden.columns) * std::size_t(golden.rows));
            return;
        }
        if (rows_read == golden.rows)
            line.fail("more rows than the " + std::to_string(golden.rows) + " announced");
        if (int(fields.size()) != golden.columns)
            line.fail("a row of " + std::to_string(fields.size()) + " cells instead of " + std::to_string(golden.columns));
        for (const auto field : fields) {
            int colour = 0;
            const bool hex = std::all_of(field.begin(), field.end(), [](unsigned char c) { return std::isxdigit(c); });
            if (field.size() != 6 || !hex || !whole_number(field, colour, 16))
                line.fail("\"" + std::string(field) + "\" is not a colour \"rrggbb\"");
            golden.cells.push_back(std::uint32_t(colour));
        }
        ++rows_read;
    });
    if (golden.cell == 0)
        source_error(path, last_line, "empty golden image");
    if (rows_read != golden.rows)
        source_error(path, last_line, std::to_string(rows_read) + " rows instead of " + std::to_string(golden.rows));
    return golden;
}

rgba_image_t decode_png(const std::vector<std::uint8_t>& bytes, std::string_view path)
{
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    int width = 0, height = 0, components = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(nullptr, stbi_image_free);
    if (bytes.size() > 8 && std::equal(signature, signature + 8, bytes.begin()))
        pixels.reset(stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &components, 4));
    if (!pixels)
        throw std::runtime_error(std::string(path) + ": error: not a PNG image");
    rgba_image_t image;
    image.width = width;
    image.height = height;
    image.pixels.assign(pixels.get(), pixels.get() + std::size_t(width) * std::size_t(height) * 4);
    return image;
}

std::string golden_difference_t::describe() const
{
    if (!same_shape)
        return "the images differ in size or cell size";
    if (cells_over == 0)
        return "the images match (largest channel difference " + std::to_string(largest) + ")";
    return std::to_string(cells_over) + " cells differ, the first at column " + std::to_string(first_column) +
           ", row " + std::to_string(first_row) + "; largest channel difference " + std::to_string(largest);
}

golden_difference_t compare_golden(const golden_image_t& actual, const golden_image_t& expected, int tolerance)
{
    golden_difference_t difference;
    if (actual.columns != expected.columns || actual.rows != expected.rows || actual.cell != expected.cell) {
        difference.same_shape = false;
        return difference;
    }
    for (int row = 0; row < actual.rows; ++row)
        for (int column = 0; column < actual.columns; ++column) {
            int worst = 0;
            for (int shift : {16, 8, 0})
                worst = std::max(worst, std::abs(channel(actual.at(column, row), shift) -
                                                 channel(expected.at(column, row), shift)));
            difference.largest = std::max(difference.largest, worst);
            if (worst > tolerance && difference.cells_over++ == 0) {
                difference.first_column = column;
                difference.first_row = row;
            }
        }
    return difference;
}

} // namespace orvane::tools
