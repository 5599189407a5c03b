#include "cursors/cursor_commands.h"

#include "cursors/cursor_source.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace orvane::tools {

int write_cursors_command(std::span<const std::string_view> args, std::ostream& errors)
{
    if (args.size() != 2) {
        errors << "usage: write-cursors <source.txt> <mainCursor.dat>\n";
        return 2;
    }
    try {
        std::ifstream in{std::filesystem::path(args[0]), std::ios::binary};
        if (!in)
            throw std::runtime_error(std::string(args[0]) + ": error: cannot be opened");
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string bytes = app::write_cursor_table(cursors_from_text(text, args[0]));
        std::ofstream out{std::filesystem::path(args[1]), std::ios::binary | std::ios::trunc};
        if (!out.write(bytes.data(), std::streamsize(bytes.size())).flush())
            throw std::runtime_error(std::string(args[1]) + ": error: cannot be written");
        return 0;
    } catch (const std::exception& e) {
        errors << e.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
