#include "datatool/commands.h"

#include "battle/layout/floor_report.h"
#include "battle/stratum/layout_driver.h"
#include "data/tables/tables.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <charconv>
#include <exception>
#include <ostream>
#include <string>

namespace orvane::tools {

namespace layout_command_detail {

// 32 hexadecimal digits: the 16 seed bytes in order, read as four little-endian words.
bool parse_seed(std::string_view text, Xorshift::xorshift128_t& seeds)
{
    if (text.size() != 32)
        return false;
    std::uint32_t words[4] = {};
    for (int i = 0; i < 16; ++i) {
        unsigned byte = 0;
        auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, byte, 16);
        if (error != std::errc() || end != text.data() + 2 * i + 2)
            return false;
        words[i / 4] |= std::uint32_t(byte) << (8 * (i % 4));
    }
    seeds = {words[0], words[1], words[2], words[3]};
    return true;
}

template <typename T>
bool parse_number(std::string_view text, T& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace layout_command_detail

int print_layout_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors)
{
    using namespace layout_command_detail;
    Xorshift::xorshift128_t seeds;
    std::uint32_t key = 0;
    std::int32_t mode = 0;
    if ((args.size() != 3 && args.size() != 4) || !parse_seed(args[0], seeds) || !parse_number(args[1], key)
        || !parse_number(args[2], mode)) {
        errors << "usage: orvane-data print-layout <seed: 32 hex digits> <key> <mode> [<table sources>]\n";
        return 2;
    }
    try {
        // The tables are read where the game reads them: the data folder beside this program.
        const std::string_view sources = args.size() == 4 ? args[3] : std::string_view(ORVANE_SAMPLE_TABLES);
        write_data_folder(std::filesystem::path(sources), platform::fs::module_path().parent_path() / "data");
        info::room_table().unload();
        ROGUE::CRogueMap map;
        stratum::floor_size_t size;
        stratum::choose_floor_layout(seeds, mode, key, &size)(map);
        out << ROGUE::floor_report(map);
    } catch (const std::exception& error) {
        errors << "orvane-data: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace orvane::tools
