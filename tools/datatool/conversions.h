#pragma once
#include "articulated/parts_source.h"
#include "datatool/folder_pack.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace orvane::tools {

// One way of making a file the game reads from a text source: the source's extension, the
// made file's extension and the maker, which gets the source text and its path (the file name
// names scripts and tables) and throws std::runtime_error on a fault. A source that becomes
// several files has a maker of named files instead, written beside the source.
struct conversion_t {
    std::string_view command; // the command for one file; empty where the tool has its own (write-cursors, ...)
    std::string_view source_extension; // with its dot
    std::string_view target_extension;
    std::vector<std::uint8_t> (*make)(std::string_view text, const std::filesystem::path& source);
    std::vector<named_file_t> (*make_files)(std::string_view text, const std::filesystem::path& source) = nullptr;
};

// The files a source becomes, by their path below its folder: converted when a conversion
// takes its extension, else the source as it is.
std::vector<packed_file_t> made_files(const std::filesystem::path& source, const std::filesystem::path& relative);

// Every conversion; sources of other extensions are used as they are.
std::span<const conversion_t> conversions();
const conversion_t* conversion_for(const std::filesystem::path& source);

// write-parts <source.parts> <folder>: the files of a parts-animation project.
int write_parts_command(std::span<const std::string_view> args, std::ostream& errors);

// <command> <source> <target>: one conversion of one file.
int convert_file_command(const conversion_t& conversion, std::span<const std::string_view> args,
                         std::ostream& errors);

} // namespace orvane::tools
