#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace orvane::tools {

// A whole input file; throws std::runtime_error ("path: error: ...") when it cannot be read.
std::vector<std::uint8_t> read_input_file(const std::filesystem::path& path);

// Writes an output file through the atomic writer; throws std::runtime_error on failure.
void write_output_file(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

} // namespace orvane::tools
