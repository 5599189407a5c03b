#include "datatool/commands.h"
#include "datatool/file_bytes.h"
#include "datatool/number_option.h"
#include "images/golden_image.h"

#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

namespace fs = std::filesystem;

golden_image_t read_golden(const fs::path& path)
{
    const auto bytes = read_input_file(path);
    return golden_from_text(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), path.string());
}

} // namespace

int write_golden_command(std::span<const std::string_view> given, std::ostream& out, std::ostream& errors)
{
    std::vector<std::string_view> args(given.begin(), given.end());
    std::int64_t cell = default_golden_cell;
    if (!take_number_option(args, "--cell", cell, 1, 1024) || args.size() != 2) {
        errors << "usage: write-golden <image.png> <golden.txt> [--cell N]\n";
        return 2;
    }
    try {
        const fs::path image(args[0]);
        const golden_image_t golden = golden_from_image(decode_png(read_input_file(image), image.string()), int(cell));
        const std::string text = golden_text(golden);
        write_output_file(fs::path(args[1]), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        out << args[1] << ": " << golden.columns << " x " << golden.rows << " cells of " << cell << " pixels\n";
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

int compare_golden_command(std::span<const std::string_view> given, std::ostream& out, std::ostream& errors)
{
    std::vector<std::string_view> args(given.begin(), given.end());
    std::int64_t tolerance = default_golden_tolerance;
    if (!take_number_option(args, "--tolerance", tolerance, 0, 255) || args.size() != 2) {
        errors << "usage: compare-golden <image.png> <golden.txt> [--tolerance N]\n";
        return 2;
    }
    try {
        const fs::path image(args[0]);
        const golden_image_t expected = read_golden(fs::path(args[1]));
        const golden_image_t actual =
            golden_from_image(decode_png(read_input_file(image), image.string()), expected.cell);
        const golden_difference_t difference = compare_golden(actual, expected, int(tolerance));
        (difference.matches() ? out : errors) << args[0] << ": " << difference.describe() << '\n';
        return difference.matches() ? 0 : 1;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
