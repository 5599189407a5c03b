#pragma once
// Parts-animation project files and their images, written by the data tool's code.
#include <filesystem>
#include <string>
#include <string_view>

namespace orvane::test {

// The project, pack and cell-map files of a .parts source, written into `target` (made when
// missing).
void write_parts_files(const std::filesystem::path& target, std::string_view source);
// A PNG image drawn from an image text source (`tools::image_from_text`).
void write_png_from_text(const std::filesystem::path& path, const std::string& text);

} // namespace orvane::test
