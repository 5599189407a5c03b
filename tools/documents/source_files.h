#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane::tools {

// A whole source file as text; throws std::runtime_error ("path: error: ...") when unreadable.
std::string read_source_text(const std::filesystem::path& path);
// Writes a whole output file; throws std::runtime_error when it cannot be written.
void write_output_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace orvane::tools
