#pragma once
#include <filesystem>
#include <vector>

namespace orvane::tools {

// Builds a data folder from its text sources: every "<data name>.tsv" becomes the FLD table
// "<data name>.dat" (the row layout named by the data name) and every "<name>.json" the typed
// value document "<name>.dat". Answers the files written, in name order; the first faulty
// source throws.
std::vector<std::filesystem::path> write_data_folder(const std::filesystem::path& sources,
                                                     const std::filesystem::path& data_folder);

} // namespace orvane::tools
