#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace orvane::tools {

// One way of making a file the game reads from a text source: the source's extension, the
// made file's extension and the maker, which gets the source text and its path (the file name
// names scripts and tables) and throws std::runtime_error on a fault.
struct conversion_t {
    std::string_view command; // the command for one file; empty where the tool has its own (write-cursors, ...)
    std::string_view source_extension; // with its dot
    std::string_view target_extension;
    std::vector<std::uint8_t> (*make)(std::string_view text, const std::filesystem::path& source);
};

// Every conversion; sources of other extensions are used as they are.
std::span<const conversion_t> conversions();
const conversion_t* conversion_for(const std::filesystem::path& source);

// <command> <source> <target>: one conversion of one file.
int convert_file_command(const conversion_t& conversion, std::span<const std::string_view> args,
                         std::ostream& errors);

} // namespace orvane::tools
