#include "datatool/commands.h"
#include "datatool/file_bytes.h"
#include "datatool/number_option.h"

#include "foundation/pak/zf_block.h"

#include <stdexcept>
#include <string>

namespace orvane::tools {

int zf_command(std::span<const std::string_view> given, std::ostream& out, std::ostream& errors)
{
    std::vector<std::string_view> args(given.begin(), given.end());
    int level = -1;
    if (!take_level_option(args, level) || args.size() != 2) {
        errors << "usage: zf <input> <block> [--level N]\n";
        return 2;
    }
    try {
        auto data = read_input_file(std::filesystem::path(args[0]));
        if (data.size() > UINT32_MAX)
            throw std::runtime_error(std::string(args[0]) + ": error: larger than 4 GB");
        std::uint32_t size = 0;
        auto block = zf_compress(level, data.data(), std::uint32_t(data.size()), &size);
        if (!block)
            throw std::runtime_error(std::string(args[0]) + ": error: cannot be compressed");
        write_output_file(std::filesystem::path(args[1]), block.get(), size);
        out << "wrote " << args[1] << " (" << data.size() << " bytes in " << size << ")\n";
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
