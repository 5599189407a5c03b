#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace orvane::tools {

// Builds a data folder from its text sources: every "<data name>.tsv" becomes the FLD table
// "<data name>.dat" (the row layout named by the data name) and every "<name>.json" the typed
// value document "<name>.dat". Answers the files written, in name order; the first faulty
// source throws.
// One data file from its source text: a ".json" source gives the typed value document, any
// other the FLD table of the row layout named by the source's file name. Faults throw.
std::vector<std::uint8_t> data_file_from_source(std::string_view text, const std::filesystem::path& source);

std::vector<std::filesystem::path> write_data_folder(const std::filesystem::path& sources,
                                                     const std::filesystem::path& data_folder);

} // namespace orvane::tools
