#include "datatool/commands.h"
#include "datatool/file_bytes.h"
#include "datatool/folder_pack.h"
#include "datatool/number_option.h"

#include <stdexcept>

namespace orvane::tools {

int pack_command(std::span<const std::string_view> given, std::ostream& out, std::ostream& errors)
{
    std::vector<std::string_view> args(given.begin(), given.end());
    int level = -1;
    if (!take_level_option(args, level) || args.size() != 2) {
        errors << "usage: pack <folder> <archive.pak> [--level N]\n";
        return 2;
    }
    try {
        const auto packed = pack_folder(std::filesystem::path(args[0]), level,
                                        [](const std::filesystem::path& source, const std::filesystem::path& relative) {
                                            return std::vector{packed_file_t{relative, read_input_file(source)}};
                                        });
        write_output_file(std::filesystem::path(args[1]), packed.archive.data(), packed.archive.size());
        out << "packed " << packed.files << " files into " << args[1] << " (" << packed.archive.size() << " bytes)\n";
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return 1;
    }
}

} // namespace orvane::tools
